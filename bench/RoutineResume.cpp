// Cost of resuming a waiting routine: 10,000 routines, each waiting for the next frame.
#include <benchmark/benchmark.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace
{
// Exists to own the routines; it declines updates so that its own per-frame work stays out of the
// figures.
class Host : public Engine::Component
{
protected:
	bool WantsUpdates() const override { return false; }
};

// Never finishes, so the number of waiting routines stays constant through the run. The coroutine
// keeps the reference, not a copy, so the counter must outlive every resume.
Engine::Routine EveryFrame(int& resumes)
{
	for (;;)
	{
		co_await Engine::WaitFrame();
		++resumes;
	}
}

void BM_RoutineResume(benchmark::State& state)
{
	Engine::Log::SetConsoleEnabled(false);
	Engine::Runtime::Instance().Reset();
	const auto count = static_cast<int>(state.range(0));
	int resumes = 0;
	Host* host = Engine::GameObject::Create("host")->AddComponent<Host>();
	// The routines are started before the loop, which leaves their creation out of the timing.
	for (int i = 0; i < count; ++i)
		host->StartCoroutine(EveryFrame(resumes));
	Engine::RoutineScheduler& scheduler = Engine::RoutineScheduler::Instance();
	for (auto _ : state)
	{
		// The clock moves on so each wait is due; only the resume pass is timed.
		state.PauseTiming();
		Engine::Time::BeginFrame(Engine::Application::kHeadlessFrameTime);
		state.ResumeTiming();
		scheduler.ResumeFrame();
	}
	benchmark::DoNotOptimize(resumes);
	// Inverts the rate into time per routine: 500 microseconds for a pass over 10,000 routines
	// reads as 50 ns.
	state.counters["per_routine"] = benchmark::Counter(
	    static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	// Runs while the counter the routines refer to is still in scope.
	Engine::Application::Instance().Shutdown();
}

/// The same inside whole frames, as the game runs them.
void BM_RoutineResumeInFrames(benchmark::State& state)
{
	Engine::Log::SetConsoleEnabled(false);
	Engine::Runtime::Instance().Reset();
	const auto count = static_cast<int>(state.range(0));
	int resumes = 0;
	Host* host = Engine::GameObject::Create("host")->AddComponent<Host>();
	for (int i = 0; i < count; ++i)
		host->StartCoroutine(EveryFrame(resumes));
	// RunFrame is given the frame time and is timed whole, so the clock needs no separate, paused
	// step here. The per-routine figure therefore includes a share of everything else a frame
	// does.
	for (auto _ : state)
		Engine::Application::Instance().RunFrame(Engine::Application::kHeadlessFrameTime);
	benchmark::DoNotOptimize(resumes);
	state.counters["per_routine"] = benchmark::Counter(
	    static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	Engine::Application::Instance().Shutdown();
}
} // namespace

BENCHMARK(BM_RoutineResume)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoutineResumeInFrames)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
