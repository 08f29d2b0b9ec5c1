/*
 * Owns the window or offscreen surface that frames are drawn to, and runs the drawing of each
 * frame. Open creates the target, its SDL renderer and the backend; Close undoes this and must
 * come before any reopening. BeginFrame handles window events, then Render draws cameras, UI and
 * developer panels, writes the screenshots that are due and presents the window. An offscreen
 * display has no events and may skip drawing on frames nobody will look at.
 */
#include "engine/render/Display.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/DevPanels.h"
#include "engine/ui/UIRenderer.h"

namespace Engine
{

namespace
{
// A window is worth trying only where a display server can be reached.
bool DisplayReachable()
{
	const char* driver = std::getenv("SDL_VIDEODRIVER");
	// These SDL drivers show no window, so they rule one out even when a display server is
	// running.
	if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
		return false;
	const char* x11 = std::getenv("DISPLAY");
	const char* wayland = std::getenv("WAYLAND_DISPLAY");
	// A variable set to empty text counts as absent.
	return (x11 && *x11) || (wayland && *wayland);
}
} // namespace

Display& Display::Instance()
{
	// Allocated and not deleted, so the pointer registered with Application by the constructor
	// stays valid until the process ends.
	static Display* display = new Display();
	return *display;
}

Display::Display() : m_list(std::make_unique<DrawList>())
{
	Application::Instance().AddSystem(this);
}

bool Display::Open(const DisplayOptions& options)
{
	// Releases any earlier target first; the open functions below rely on null handles. They also
	// read m_width and m_height, which must be set before them.
	Close();
	m_width = std::max(1, options.width);
	m_height = std::max(1, options.height);
	m_renderEveryFrame = options.renderEveryFrame;
	bool opened = false;
	switch (options.mode)
	{
	case DisplayMode::Window:
		opened = OpenWindow(options);
		break;
	case DisplayMode::Offscreen:
		opened = OpenOffscreen(options);
		break;
	case DisplayMode::Auto:
		// A window that fails to open falls back to the offscreen display, so Auto fails only when
		// both do.
		opened = (DisplayReachable() && OpenWindow(options)) || OpenOffscreen(options);
		break;
	}
	if (!opened)
		return false;
	// The backend is given the renderer, so it can only be made once opening has succeeded.
	m_backend = std::make_unique<RenderBackend>(m_renderer);
	Screen::SetSize(m_width, m_height);
	Log::Info(std::string(IsWindow() ? "window" : "offscreen display") + " " + std::to_string(m_width) + "x" +
	          std::to_string(m_height));
	return true;
}

bool Display::OpenWindow(const DisplayOptions& options)
{
	// Touches are read as touches, not also as a mouse.
	SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
	SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
	if (!m_videoStarted)
	{
		// m_videoStarted records that SDL's video was started, so Close shuts it down once. It
		// stays set if the window then fails, and the next Close still cleans up.
		if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
		{
			Log::Warning(std::string("no video: ") + SDL_GetError());
			return false;
		}
		m_videoStarted = true;
	}
	m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_width,
	                            m_height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
	if (m_window)
		m_renderer = SDL_CreateRenderer(m_window, -1, 0);
	// Catches a failed window as well as a failed renderer, since without a window no renderer is
	// created. The error is logged before the window is destroyed, while it still describes the
	// failure.
	if (!m_renderer)
	{
		Log::Warning(std::string("cannot open a window: ") + SDL_GetError());
		if (m_window)
			SDL_DestroyWindow(m_window);
		m_window = nullptr;
		return false;
	}
	// The frame keeps its size in pixels whatever the window's size; the window scales it.
	SDL_RenderSetLogicalSize(m_renderer, m_width, m_height);
	SDL_StartTextInput();
	return true;
}

bool Display::OpenOffscreen(const DisplayOptions& /*options*/)
{
	// No alpha channel, as a window has none: translucent UI blended over the world would
	// otherwise leave see-through pixels in the saved frames.
	m_surface = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGB888);
	if (m_surface)
		m_renderer = SDL_CreateSoftwareRenderer(m_surface);
	// Covers a failed surface too; SDL_FreeSurface accepts null.
	if (!m_renderer)
	{
		Log::Error(std::string("cannot open an offscreen display: ") + SDL_GetError());
		SDL_FreeSurface(m_surface);
		m_surface = nullptr;
		return false;
	}
	return true;
}

void Display::Close()
{
	// Goes from user to used: the backend draws with the renderer, and the renderer draws into the
	// window or surface. Freeing a target earlier would leave its user with a dangling pointer.
	m_backend.reset();
	if (m_renderer)
		SDL_DestroyRenderer(m_renderer);
	if (m_window)
		SDL_DestroyWindow(m_window);
	if (m_surface)
		SDL_FreeSurface(m_surface);
	m_renderer = nullptr;
	m_window = nullptr;
	m_surface = nullptr;
	m_quitRequested = false;
	// Forgets the applied setting, so the next window compares the wanted timeout with the
	// system's default again. Event listeners are kept across a close.
	m_appliedSleepTimeout = Screen::kSystemSetting;
	Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
	if (m_videoStarted)
		SDL_QuitSubSystem(SDL_INIT_VIDEO);
	m_videoStarted = false;
}

int Display::AddEventListener(EventListener listener)
{
	// The id returned is the key RemoveEventListener needs; the counter only goes up, so a removed
	// id is not handed out again.
	m_listeners.emplace(m_nextListener, std::move(listener));
	return m_nextListener++;
}

void Display::RemoveEventListener(int id)
{
	m_listeners.erase(id);
}

void Display::BeginFrame()
{
	if (!m_window)
		return;
	ApplySleepTimeout();
	SDL_Event event;
	// Empties the whole queue each frame. Listeners get every event, including the quit and window
	// events already handled here.
	while (SDL_PollEvent(&event))
	{
		if (event.type == SDL_QUIT)
			m_quitRequested = true;
		if (event.type == SDL_WINDOWEVENT)
			OnWindowEvent(event.window.event);
		for (const auto& [id, listener] : m_listeners)
			listener(event);
	}
}

void Display::OnWindowEvent(uint8_t windowEvent)
{
	switch (windowEvent)
	{
	// Losing focus and being minimised both count as background, so Application may be told the
	// same state twice in a row.
	case SDL_WINDOWEVENT_FOCUS_LOST:
	case SDL_WINDOWEVENT_MINIMIZED:
		Application::Instance().WindowInBackground(true);
		break;
	case SDL_WINDOWEVENT_FOCUS_GAINED:
	case SDL_WINDOWEVENT_RESTORED:
		Application::Instance().WindowInBackground(false);
		break;
	default:
		break;
	}
}

void Display::ApplySleepTimeout()
{
	const int timeout = Screen::SleepTimeout();
	// SDL is called only when the setting changes, not every frame.
	if (timeout == m_appliedSleepTimeout)
		return;
	m_appliedSleepTimeout = timeout;
	// Only kNeverSleep holds the screen awake; any other value leaves sleeping to the system.
	if (timeout == Screen::kNeverSleep)
		SDL_DisableScreenSaver();
	else
		SDL_EnableScreenSaver();
}

void Display::DrawFrame()
{
	Screen::SetSize(m_width, m_height);
	const std::vector<Camera*> cameras = Camera::AllCameras();
	// The frame is cleared once, with the colour of the camera drawn first, or black when there is
	// none; later cameras draw over what is there.
	m_backend->Clear(cameras.empty() ? Color::Black() : cameras.front()->backgroundColor);
	for (Camera* camera : cameras)
	{
		// Each camera fills, sorts and executes the list on its own. Sorting therefore stays
		// within one camera, and nothing of a later camera can slip beneath an earlier one.
		m_list->Clear();
		RenderContext context{*m_list, *camera};
		const std::vector<Renderer*> renderers = Renderer::EnabledRenderers();
		for (Renderer* renderer : renderers)
			renderer->Draw(context);
		UIRenderer::DrawWorldCanvases(*m_list, *camera);
		m_list->Sort();
		m_backend->Execute(*m_list);
	}
	m_list->Clear();
	// Overlay canvases come after all cameras and so lie on top of the world.
	UIRenderer::DrawOverlayCanvases(*m_list);
	m_list->Sort();
	m_backend->Execute(*m_list);
	m_list->Clear();
	// Built last to lie above everything, and executed without sorting, in the order the panels
	// were added.
	DevPanels::Build(*m_list, Time::UnscaledDeltaTime());
	m_backend->Execute(*m_list);
	m_backend->EndFrame();
}

std::shared_ptr<Bitmap> Display::ReadPixels() const
{
	// The software renderer draws straight into this surface, so it can be copied without asking
	// the renderer. The conversion adds the alpha channel the surface lacks.
	if (m_surface)
		return Bitmap::FromSurface(m_surface);
	auto bitmap = std::make_shared<Bitmap>(m_width, m_height);
	int outputWidth = 0, outputHeight = 0;
	SDL_GetRendererOutputSize(m_renderer, &outputWidth, &outputHeight);
	// The renderer's output follows the window, which the user can resize, while m_width and
	// m_height stay as opened.
	if (outputWidth == m_width && outputHeight == m_height)
	{
		SDL_Surface* target = bitmap->Surface();
		SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, target->pixels, target->pitch);
	}
	else
	{
		// A resized window: read what is shown, then scale it back to the frame's size.
		SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormat(0, outputWidth, outputHeight, 32, SDL_PIXELFORMAT_RGBA32);
		SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shown->pixels, shown->pitch);
		SDL_BlitScaled(shown, nullptr, bitmap->Surface(), nullptr);
		SDL_FreeSurface(shown);
	}
	// The pixels were written through the raw surface, which does not raise the version.
	bitmap->Touch();
	return bitmap;
}

std::shared_ptr<Bitmap> Display::Capture()
{
	if (!IsOpen())
		return nullptr;
	// Draws a fresh frame without presenting it, so a window does not show it at this point.
	DrawFrame();
	return ReadPixels();
}

void Display::WriteScreenshots()
{
	const std::vector<std::string> due = Screenshot::TakeDue(Time::FrameCount());
	if (due.empty())
		return;
	// One reading serves all paths due this frame, and it is skipped when there are none. It must
	// happen before SDL_RenderPresent, after which the back buffer's content is no longer defined.
	const std::shared_ptr<Bitmap> frame = ReadPixels();
	for (const std::string& path : due)
		if (frame->SavePng(path))
			Log::Info("frame " + std::to_string(Time::FrameCount()) + " written to " + path);
		else
			Screenshot::MarkFailed(path);
}

void Display::Render()
{
	// Recorded even with no display open, because Reset names this frame in its warnings.
	m_lastFrame = Time::FrameCount();
	if (!IsOpen())
		return;
	// Offscreen, a frame is drawn only when every frame was asked for or a screenshot is due.
	if (!m_window && !m_renderEveryFrame && !Screenshot::IsDue(Time::FrameCount()))
	{
		// Panels still run every frame, so they keep their state as in a window.
		if (DevPanels::Any())
		{
			// The list is built for its effect on the panels and then thrown away undrawn.
			DevPanels::Build(*m_list, Time::UnscaledDeltaTime());
			m_list->Clear();
		}
		return;
	}
	DrawFrame();
	WriteScreenshots();
	if (m_window)
		SDL_RenderPresent(m_renderer);
}

void Display::Reset()
{
	// Screenshots asked for a frame the run never reached are reported before the list of them is
	// cleared. The display itself stays open.
	for (const std::string& pending : Screenshot::Pending())
		Log::Warning("screenshot " + pending + " was not written: the run ended at frame " +
		             std::to_string(m_lastFrame));
	Screenshot::Clear();
	m_quitRequested = false;
}

} // namespace Engine
