// engine: the engine layer: objects, components, scenes, resources and templates, time, routines, the frame loop and
// the program runner.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/EngineSystem.h"

namespace Engine
{

/// The frame loop. One frame, in order: systems begin the frame (input, pause notices); work
/// handed over by other threads (MainThread); start hooks; zero or more physics steps
/// (fixed-update hooks, routines waiting for the step, the systems' step); update hooks, then
/// routines waiting for a frame or a time, then the systems' frame update; late-update hooks;
/// rendering; end of frame routines, teardown of destroyed objects and scene switches.
///
/// While the application is paused (in the background) no frame is stepped: the systems still
/// begin each frame, so a window's events can bring it back, and nothing else runs. Real time
/// goes on meanwhile; game time, unscaled time and the frame count stand still.
class Application
{
public:
	static constexpr double kHeadlessFrameTime = 1.0 / 60.0;
	static constexpr int kDefaultFrameRate = 60;

	static Application& Instance();
	/// The program's version text, as the program gave it ("0.1.0"); "0.0.0" until it does.
	static const std::string& Version();
	static void SetVersion(std::string version);

	void AddSystem(EngineSystem* system);
	void RemoveSystem(EngineSystem* system);

	/// Runs one frame of `unscaledDelta` seconds; false when the application is paused and the
	/// frame was not stepped (the systems only began it).
	bool RunFrame(double unscaledDelta);
	/// Runs frames until Quit or a system asks to close, or `maxFrames` (when >= 0) have been
	/// stepped. `realTime` paces frames by the clock at the target frame rate (a window);
	/// otherwise each frame is a fixed 1/60 s.
	void Run(int64_t maxFrames, bool realTime);
	void Quit() { m_quit = true; }
	bool IsQuitting() const { return m_quit; }
	/// Ends the run as failed: the program cannot go on (a missing or broken asset it needs).
	/// The reason is logged at once and the program exits with 1 after this frame.
	void Fail(const std::string& reason);
	/// The first reason given to Fail; empty while the run has not failed.
	const std::string& Failure() const { return m_failure; }

	/// The application went to the background (true) or came back (false); every live
	/// component hears of it.
	void SetPaused(bool paused);
	bool IsPaused() const { return m_paused; }
	/// Pauses for `seconds` of real time, then resumes, stepping no frame in between. With the
	/// simulated clock (headless, tests) the real time moves on by that much at once, so the
	/// next frame comes back from the background; with the machine's clock the frames wait.
	void GoToBackground(double seconds);

	/// Frames per second a window's frames are paced at.
	void SetTargetFrameRate(int framesPerSecond);
	int TargetFrameRate() const { return m_targetFrameRate; }
	/// Whether the application keeps running when its window loses the focus or is minimised;
	/// when not, it pauses until the window is back.
	void SetRunInBackground(bool runInBackground) { m_runInBackground = runInBackground; }
	bool RunInBackground() const { return m_runInBackground; }
	/// The window lost the focus or was minimised (true), or is back (false): the application
	/// pauses or resumes unless it runs in the background.
	void WindowInBackground(bool inBackground);

	/// Quit notices, a clean teardown of every object, every system's Reset, and the service
	/// clients closed (what they still hold is delivered or dropped); the end of a run or a test.
	void Shutdown();

private:
	Application() = default;
	/// Ends a timed stay in the background once its real time has passed.
	void ResumeWhenDue();

	std::vector<EngineSystem*> m_systems;
	/// Real time at which a timed stay in the background ends; negative when there is none.
	double m_resumeAt = -1.0;
	int m_targetFrameRate = kDefaultFrameRate;
	bool m_quit = false;
	bool m_paused = false;
	std::string m_failure;
	bool m_runInBackground = true;
};

} // namespace Engine
