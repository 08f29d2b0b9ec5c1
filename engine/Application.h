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
class Application
{
public:
	static constexpr double kHeadlessFrameTime = 1.0 / 60.0;

	static Application& Instance();
	/// The program's version text, as the program gave it ("0.1.0"); "0.0.0" until it does.
	static const std::string& Version();
	static void SetVersion(std::string version);

	void AddSystem(EngineSystem* system);
	void RemoveSystem(EngineSystem* system);

	/// Runs one frame of `unscaledDelta` seconds.
	void RunFrame(double unscaledDelta);
	/// Runs frames until Quit or a system asks to close, or `maxFrames` (when >= 0) have run.
	/// `realTime` paces frames by the clock (a window); otherwise each frame is a fixed 1/60 s.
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

	/// Quit notices, a clean teardown of every object, every system's Reset, and the service
	/// clients closed (what they still hold is delivered or dropped); the end of a run or a test.
	void Shutdown();

private:
	Application() = default;
	std::vector<EngineSystem*> m_systems;
	bool m_quit = false;
	bool m_paused = false;
	std::string m_failure;
};

} // namespace Engine
