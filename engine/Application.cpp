/*
 * Drives the engine's frame loop: Run paces and counts frames, and RunFrame takes the runtime, the
 * routines and the registered systems through one frame in a fixed order. While the application is
 * paused, RunFrame stops early and returns false. Quitting is a flag raised by Fail or a system's
 * WantsQuit; Run checks it between frames, so a frame under way is finished. Shutdown resets this
 * state for another run but leaves the systems registered.
 */
#include "engine/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/RoutineScheduler.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/SocialClient.h"

namespace Engine
{

Application& Application::Instance()
{
	static Application* application = new Application();
	return *application;
}

namespace
{
std::string& VersionStorage()
{
	static std::string version = "0.0.0";
	return version;
}
} // namespace

const std::string& Application::Version()
{
	return VersionStorage();
}

void Application::SetVersion(std::string version)
{
	if (!version.empty())
		VersionStorage() = std::move(version);
}

void Application::AddSystem(EngineSystem* system)
{
	// Adding a system twice has no effect. The pointer is not owned, so a system must be removed
	// before it is destroyed.
	if (std::find(m_systems.begin(), m_systems.end(), system) == m_systems.end())
		m_systems.push_back(system);
}

void Application::RemoveSystem(EngineSystem* system)
{
	m_systems.erase(std::remove(m_systems.begin(), m_systems.end(), system), m_systems.end());
}

bool Application::RunFrame(double unscaledDelta)
{
	Runtime& runtime = Runtime::Instance();
	RoutineScheduler& routines = RoutineScheduler::Instance();
	// Copy: a system may remove itself.
	const std::vector<EngineSystem*> systems = m_systems;

	// Comes before the pause check, so a pause that is due to end does not cost another frame.
	ResumeWhenDue();
	for (EngineSystem* system : systems)
		system->BeginFrame();
	if (m_paused)
	{
		for (EngineSystem* system : systems)
			m_quit = m_quit || system->WantsQuit();
		return false;
	}
	MainThread::RunPending();
	Time::BeginFrame(unscaledDelta);
	// Starts run here and again after the fixed steps, so objects made during those steps are
	// started before their first update.
	runtime.RunStarts();

	while (Time::NextFixedStep())
	{
		runtime.RunFixedUpdates();
		routines.ResumeFixedStep();
		for (EngineSystem* system : systems)
			system->FixedStep();
	}
	Time::EndFixedSteps();

	runtime.RunStarts();
	runtime.RunUpdates();
	routines.ResumeFrame();
	for (EngineSystem* system : systems)
		system->Update();
	runtime.RunLateUpdates();

	for (EngineSystem* system : systems)
		system->Render();

	routines.ResumeEndOfFrame();
	// Objects destroyed during the frame are torn down only after rendering and the end-of-frame
	// routines, and before any scene load.
	runtime.TearDownDestroyed();
	SceneManager::ProcessLoads();
	for (EngineSystem* system : systems)
	{
		system->EndFrame();
		m_quit = m_quit || system->WantsQuit();
	}
	return true;
}

void Application::Run(int64_t maxFrames, bool realTime)
{
	using Clock = std::chrono::steady_clock;
	// How often a paused application without a window looks whether it is back.
	constexpr auto kPausedPoll = std::chrono::milliseconds(10);
	// Frames paced by the clock never stall for another thread; headless frames wait for the
	// results they were promised, so that every headless run is the same.
	const auto frameWait = MainThread::FrameWait();
	if (realTime)
		MainThread::SetFrameWait(std::chrono::milliseconds(0));
	auto last = Clock::now();
	// A negative maxFrames means no limit. Paused passes do not count towards it.
	for (int64_t frame = 0; !m_quit && (maxFrames < 0 || frame < maxFrames);)
	{
		double delta = kHeadlessFrameTime;
		if (realTime)
		{
			const auto frameTime = std::chrono::duration<double>(1.0 / std::max(1, m_targetFrameRate));
			std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(frameTime));
			const auto now = Clock::now();
			delta = std::chrono::duration<double>(now - last).count();
			// Also advanced while paused, so the first delta after a pause does not include its
			// whole length.
			last = now;
		}
		if (RunFrame(delta))
			++frame;
		else if (!realTime)
			std::this_thread::sleep_for(kPausedPoll);
	}
	MainThread::SetFrameWait(frameWait);
}

void Application::SetPaused(bool paused)
{
	// Done before the equality check, so an explicit resume cancels a timed one even when nothing
	// is paused.
	if (!paused)
		m_resumeAt = -1.0;
	if (m_paused == paused)
		return;
	m_paused = paused;
	Runtime::Instance().SendApplicationPause(paused);
	const std::vector<EngineSystem*> systems = m_systems;
	for (EngineSystem* system : systems)
		system->ApplicationPaused(paused);
}

void Application::Fail(const std::string& reason)
{
	Log::Error(reason);
	// The first reason is kept; later ones are only logged.
	if (m_failure.empty())
		m_failure = reason;
	m_quit = true;
}

void Application::GoToBackground(double seconds)
{
	SetPaused(true);
	// Set after SetPaused, for ResumeWhenDue to compare against. Negative lengths count as zero,
	// since a negative m_resumeAt means no return is planned.
	m_resumeAt = Time::RealtimeSinceStartup() + std::max(0.0, seconds);
	if (!Time::UsesBootClock())
		Time::AddBackgroundTime(std::max(0.0, seconds));
}

void Application::ResumeWhenDue()
{
	if (m_resumeAt >= 0.0 && Time::RealtimeSinceStartup() >= m_resumeAt)
		SetPaused(false);
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
	m_targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

void Application::WindowInBackground(bool inBackground)
{
	if (!m_runInBackground)
		SetPaused(inBackground);
}

void Application::Shutdown()
{
	// Objects hear of the quit before Reset.
	Runtime::Instance().SendApplicationQuit();
	Runtime::Instance().Reset();
	const std::vector<EngineSystem*> systems = m_systems;
	for (EngineSystem* system : systems)
		system->Reset();
	// The services start over with the next run, as they would in a new process.
	AnalyticsClient::Close();
	SocialClient::Reset();
	MainThread::Clear();
	m_quit = false;
	m_paused = false;
	m_failure.clear();
	m_resumeAt = -1.0;
	m_targetFrameRate = kDefaultFrameRate;
	m_runInBackground = true;
}

} // namespace Engine
