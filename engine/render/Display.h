#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/EngineSystem.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Screen.h"

union SDL_Event;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace Engine
{

class DrawList;
class RenderBackend;

enum class DisplayMode
{
	Auto,      // a window when a display is there, otherwise offscreen
	Window,    // a window, or failure
	Offscreen, // a software surface in memory; needs no video driver
};

struct DisplayOptions
{
	DisplayMode mode = DisplayMode::Auto;
	int width = 540;
	int height = 960;
	std::string title;
	/// Offscreen frames are drawn only when a screenshot or capture needs them, unless this is
	/// set. A window draws every frame.
	bool renderEveryFrame = false;
};

/// Where frames go: a window or an offscreen surface, chosen in one place (Open). Each frame it
/// draws the cameras' world passes, then the screen canvases, then the developer panels, with
/// the same draw lists on either target. In a window it also collects the device events: the
/// window losing the focus or being minimised sends the application to the background, and its
/// coming back resumes it; while the window is shown the screen sleeps as `Screen` says.
class Display final : public EngineSystem
{
public:
	using EventListener = std::function<void(const SDL_Event&)>;

	static Display& Instance();

	/// Opens (or reopens) the target; false when nothing could be opened.
	bool Open(const DisplayOptions& options);
	void Close();
	bool IsOpen() const { return m_renderer != nullptr; }
	bool IsWindow() const { return m_window != nullptr; }
	int Width() const { return m_width; }
	int Height() const { return m_height; }

	/// Device events go to listeners (input, developer panels) as they are read.
	int AddEventListener(EventListener listener);
	void RemoveEventListener(int id);

	/// Draws the current state now and returns a copy of the pixels; null when not open.
	std::shared_ptr<Bitmap> Capture();

	void BeginFrame() override;
	void Render() override;
	bool WantsQuit() const override { return m_quitRequested; }
	void Reset() override;

private:
	Display();
	bool OpenWindow(const DisplayOptions& options);
	bool OpenOffscreen(const DisplayOptions& options);
	void OnWindowEvent(uint8_t windowEvent);
	void ApplySleepTimeout();
	void DrawFrame();
	std::shared_ptr<Bitmap> ReadPixels() const;
	void WriteScreenshots();

	SDL_Window* m_window = nullptr;
	SDL_Surface* m_surface = nullptr;
	SDL_Renderer* m_renderer = nullptr;
	std::unique_ptr<RenderBackend> m_backend;
	std::unique_ptr<DrawList> m_list;
	std::map<int, EventListener> m_listeners;
	int m_nextListener = 1;
	int m_width = 0;
	int m_height = 0;
	int m_appliedSleepTimeout = Screen::kSystemSetting;
	int64_t m_lastFrame = 0;
	bool m_renderEveryFrame = false;
	bool m_quitRequested = false;
	bool m_videoStarted = false;
};

} // namespace Engine
