// Cost of the frame loop per updating component: 10,000 components with update hooks.
#include <benchmark/benchmark.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace
{
// The hooks do almost nothing, so the measured time is mostly the loop's cost of reaching them.
class Ticker : public Engine::Component
{
public:
	int ticks = 0;

protected:
	void Update() override { ++ticks; }
	void LateUpdate() override { ++ticks; }
	void FixedUpdate() override { ++ticks; }
};

// The counter divides the time of a frame by the number of components: 10,000 components at 1 ms
// per frame give 100 ns each.
void BM_FrameLoopPerComponent(benchmark::State& state)
{
	Engine::Log::SetConsoleEnabled(false);
	// The library may call this function several times while choosing an iteration count, so each
	// call resets the runtime before adding its components.
	Engine::Runtime::Instance().Reset();
	const auto count = static_cast<int>(state.range(0));
	for (int i = 0; i < count; ++i)
		Engine::GameObject::Create("ticker")->AddComponent<Ticker>();
	Engine::Application& application = Engine::Application::Instance();
	application.RunFrame(Engine::Application::kHeadlessFrameTime); // starts
	for (auto _ : state)
		application.RunFrame(Engine::Application::kHeadlessFrameTime);
	// Time per component per frame.
	state.counters["per_component"] = benchmark::Counter(
	    static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	application.Shutdown();
}
} // namespace

BENCHMARK(BM_FrameLoopPerComponent)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
