// Navigation at the scale of a room: building its mesh, nearest-walkable-point and path queries,
// and a frame of 300 agents chasing a moving target.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"

using namespace Engine;

namespace
{
// Times mesh building, point sampling, path finding and whole frames full of agents, all in one
// room of fixed size. Each benchmark starts with Prepare, which resets the runtime and builds the
// mesh from Room, and resets the runtime again at its end so that its mesh and agents do not carry
// over into the next. The random generators have fixed seeds, so repeated runs of one build work
// on the same layout.
constexpr float kWidth = 40.0f;
constexpr float kHeight = 30.0f;

/// A 40 by 30 room with a scatter of box and circle obstacles.
NavMeshBuildSources Room()
{
	NavMeshBuildSources sources;
	sources.AddRectangle({0, 0, kWidth, kHeight});
	std::mt19937 random(11);
	// Obstacle centres fall within 3 to 37 across and 3 to 27 up, clear of the room's edge;
	// nothing keeps them from overlapping one another.
	std::uniform_real_distribution<float> x(3.0f, kWidth - 3.0f), y(3.0f, kHeight - 3.0f), turn(0.0f, 90.0f);
	for (int i = 0; i < 12; ++i)
		sources.AddBox({x(random), y(random)}, {3.0f, 1.0f}, turn(random));
	for (int i = 0; i < 8; ++i)
		sources.AddCircle({x(random), y(random)}, 1.0f);
	return sources;
}

void Prepare()
{
	Log::SetConsoleEnabled(false);
	Runtime::Instance().Reset();
	NavMesh::Build(Room());
}

void BM_NavMeshBuild(benchmark::State& state)
{
	Prepare();
	const NavMeshBuildSources sources = Room();
	NavMeshBuildSettings settings;
	// Benchmark arguments are whole numbers, so the cell size is given in hundredths: 10 becomes
	// 0.1 and 20 becomes 0.2.
	settings.cellSize = static_cast<float>(state.range(0)) / 100.0f;
	for (auto _ : state)
		benchmark::DoNotOptimize(NavMesh::Build(sources, settings));
	Runtime::Instance().Reset();
}
BENCHMARK(BM_NavMeshBuild)->ArgName("cell_cm")->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_SamplePosition(benchmark::State& state)
{
	Prepare();
	std::mt19937 random(1);
	// Points reach 2 units beyond the room but the search only 1, so some queries find nothing.
	// About a fifth of the points fall outside: the room covers 1200 of 1496 square units.
	std::uniform_real_distribution<float> x(-2.0f, kWidth + 2.0f), y(-2.0f, kHeight + 2.0f);
	NavMeshHit hit;
	int64_t found = 0;
	for (auto _ : state)
		found += NavMesh::SamplePosition(Vector2(x(random), y(random)), hit, 1.0f, NavMesh::kAllAreas);
	state.SetItemsProcessed(state.iterations());
	state.counters["found share"] = static_cast<double>(found) / static_cast<double>(state.iterations());
	Runtime::Instance().Reset();
}
BENCHMARK(BM_SamplePosition);

void BM_CalculatePath(benchmark::State& state)
{
	Prepare();
	std::mt19937 random(2);
	std::uniform_real_distribution<float> x(1.0f, kWidth - 1.0f), y(1.0f, kHeight - 1.0f);
	NavMeshPath path;
	int64_t corners = 0;
	for (auto _ : state)
	{
		NavMesh::CalculatePath(Vector2(x(random), y(random)), Vector2(x(random), y(random)), NavMesh::kAllAreas, path);
		corners += static_cast<int64_t>(path.corners.size());
	}
	state.SetItemsProcessed(state.iterations());
	state.counters["corners/path"] = static_cast<double>(corners) / static_cast<double>(state.iterations());
	Runtime::Instance().Reset();
}
BENCHMARK(BM_CalculatePath);

void BM_AgentsChasing(benchmark::State& state)
{
	Prepare();
	std::mt19937 random(3);
	std::uniform_real_distribution<float> x(1.0f, kWidth - 1.0f), y(1.0f, kHeight - 1.0f);
	std::vector<NavMeshAgent*> agents;
	for (int i = 0; i < state.range(0); ++i)
	{
		GameObject* unit = GameObject::Create("unit");
		unit->GetTransform()->SetPosition(Vector2(x(random), y(random)));
		agents.push_back(unit->AddComponent<NavMeshAgent>());
		agents.back()->SetRadius(0.4f);
	}
	float t = 0.0f;
	for (auto _ : state)
	{
		// Every unit re-aims at a target that moves each frame, as monsters chase the hero.
		t += 1.0f / 60.0f;
		// The target circles the room's centre (20, 15) on an ellipse, starting at (30, 15); a lap
		// takes about 377 frames.
		const Vector2 target{kWidth * 0.5f + 10.0f * std::cos(t), kHeight * 0.5f + 8.0f * std::sin(t)};
		for (NavMeshAgent* agent : agents)
			agent->SetDestination(target);
		Application::Instance().RunFrame(1.0 / 60.0);
	}
	// An item is one agent in one frame, so 300 agents count 300 items per iteration.
	state.SetItemsProcessed(state.iterations() * state.range(0));
	Runtime::Instance().Reset();
}
BENCHMARK(BM_AgentsChasing)->ArgName("agents")->Arg(300)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
