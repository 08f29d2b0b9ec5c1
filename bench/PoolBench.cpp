// Spawn and return of 10,000 pooled objects: every clone preloaded, all handed out, then all
// returned (oldest first, as projectiles end; or all at once, as a room's bullets do).
#include <benchmark/benchmark.h>

#include <vector>

#include "Korvo/Pool/Experimentals/Pool.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/combat/scene/CombatRegistry.h"

namespace
{
using Korvo::Experimentals::Pool;
using Korvo::Experimentals::Spawner;

constexpr const char* kShot = "Prefab/Pooled/Bullet/Proj_Bullet";

// The preload matches the number of objects a benchmark holds at once. The spawner list is filled
// before Initialize, which takes no arguments and works from what the pool already holds.
Pool* MakePool(int preload)
{
	Engine::Log::SetConsoleEnabled(false);
	Engine::Runtime::Instance().Reset();
	// The bullet template holds the combat components.
	CombatRegistry::Register();
	Pool::RegisterType();
	Pool* pool = Engine::GameObject::Create("BulletPool")->AddComponent<Pool>();
	Spawner spawner;
	spawner.component = kShot;
	spawner.preload = preload;
	pool->spawners.push_back(std::move(spawner));
	pool->Initialize();
	return pool;
}

void BM_SpawnThenReturnOldestFirst(benchmark::State& state)
{
	const auto count = static_cast<int>(state.range(0));
	Pool* pool = MakePool(count);
	Engine::Transform* root = Engine::GameObject::Create("Bullet")->GetTransform();
	// Sized before the loop, so no allocation of this list is timed.
	std::vector<Engine::Transform*> shots(static_cast<size_t>(count));
	for (auto _ : state)
	{
		for (auto& shot : shots)
			shot = pool->Spawn<Engine::Transform>("Proj_Bullet", root, {1.0f, 2.0f, 0.0f});
		// The list is walked in the order it was filled, so the first shot spawned goes back
		// first. Every round ends with all shots returned, ready for the next.
		for (Engine::Transform* shot : shots)
			pool->Despawn(shot);
	}
	// Count times iterations over time, then inverted, gives the time per object: 10,000 objects
	// in a 2 ms round come out as 200 ns for one spawn and its return.
	state.counters["per_object"] = benchmark::Counter(
	    static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	Engine::Application::Instance().Shutdown();
}

void BM_SpawnThenDespawnAll(benchmark::State& state)
{
	const auto count = static_cast<int>(state.range(0));
	Pool* pool = MakePool(count);
	for (auto _ : state)
	{
		// No pointer is kept, as DespawnAll needs none. Unlike the other benchmark, this one
		// passes no parent or position, so the two differ in more than the order of return.
		for (int i = 0; i < count; ++i)
			benchmark::DoNotOptimize(pool->Spawn<Engine::Transform>("Proj_Bullet"));
		pool->DespawnAll();
	}
	state.counters["per_object"] = benchmark::Counter(
	    static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	Engine::Application::Instance().Shutdown();
}
} // namespace

BENCHMARK(BM_SpawnThenReturnOldestFirst)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpawnThenDespawnAll)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
