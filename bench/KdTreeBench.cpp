// The nearest enemy among 100, 1,000 and 10,000 units: the registry's k-d tree against a plain scan
// and against nanoflann, on the same units and the same queries. "Search" looks up one nearest
// unit in a built tree; "Frame" is what the registry does for each search in the game: the tree
// rebuilt from the units' current positions, then the search. Each runs nine times; the ratios of
// the fastest runs come at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nanoflann.hpp>

#include "engine/math/Vector3.h"
#include "game/combat/units/KdTree.h"

namespace
{
constexpr int kQueries = 1024;
/// Units spread over a room of this size, all on the ground (z 0), as the game has them.
constexpr float kRoomSize = 60.0f;

struct Unit
{
	int id;
	Engine::Vector3 at;
	bool operator==(const Unit& other) const { return id == other.id; }
};
struct UnitPosition
{
	Engine::Vector3 operator()(const Unit& unit) const { return unit.at; }
};
using Tree = KdTree<Unit, UnitPosition>;

struct Scene
{
	std::vector<Unit> units;
	std::vector<Engine::Vector3> queries;
};

const Scene& SceneOf(int count)
{
	static std::map<int, Scene> scenes;
	Scene& scene = scenes[count];
	if (scene.units.empty())
	{
		std::mt19937 random(static_cast<unsigned>(count));
		std::uniform_real_distribution<float> place(-kRoomSize * 0.5f, kRoomSize * 0.5f);
		for (int i = 0; i < count; ++i)
			scene.units.push_back({i, {place(random), place(random), 0.0f}});
		for (int i = 0; i < kQueries; ++i)
			scene.queries.push_back({place(random), place(random), 0.0f});
	}
	return scene;
}

/// nanoflann's view of the units.
struct Cloud
{
	const std::vector<Unit>* units;
	size_t kdtree_get_point_count() const { return units->size(); }
	float kdtree_get_pt(size_t index, size_t dim) const
	{
		const Engine::Vector3& at = (*units)[index].at;
		return dim == 0 ? at.x : dim == 1 ? at.y : at.z;
	}
	template <class Box> bool kdtree_get_bbox(Box&) const { return false; }
};
using Nanoflann = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, Cloud>, Cloud, 3>;

int Scan(const std::vector<Unit>& units, Engine::Vector3 to)
{
	int best = -1;
	float bestDistance = std::numeric_limits<float>::infinity();
	for (const Unit& unit : units)
	{
		const float distance = (unit.at - to).SqrMagnitude();
		if (distance < bestDistance)
		{
			bestDistance = distance;
			best = unit.id;
		}
	}
	return best;
}

size_t NanoflannNearest(const Nanoflann& index, Engine::Vector3 to)
{
	size_t found = 0;
	float distance = 0.0f;
	nanoflann::KNNResultSet<float> result(1);
	result.init(&found, &distance);
	const float query[3] = {to.x, to.y, to.z};
	index.findNeighbors(result, query, nanoflann::SearchParams());
	return found;
}

void BM_Search_KdTree(benchmark::State& state)
{
	const Scene& scene = SceneOf(static_cast<int>(state.range(0)));
	Tree tree;
	tree.AddAll(scene.units);
	size_t i = 0;
	for (auto _ : state)
		benchmark::DoNotOptimize(tree.FindClosest(scene.queries[i++ % kQueries]));
}

void BM_Search_Scan(benchmark::State& state)
{
	const Scene& scene = SceneOf(static_cast<int>(state.range(0)));
	size_t i = 0;
	for (auto _ : state)
		benchmark::DoNotOptimize(Scan(scene.units, scene.queries[i++ % kQueries]));
}

void BM_Search_Nanoflann(benchmark::State& state)
{
	const Scene& scene = SceneOf(static_cast<int>(state.range(0)));
	const Cloud cloud{&scene.units};
	Nanoflann index(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
	index.buildIndex();
	size_t i = 0;
	for (auto _ : state)
		benchmark::DoNotOptimize(NanoflannNearest(index, scene.queries[i++ % kQueries]));
}

void BM_Frame_KdTree(benchmark::State& state)
{
	const Scene& scene = SceneOf(static_cast<int>(state.range(0)));
	Tree tree;
	tree.AddAll(scene.units);
	size_t i = 0;
	for (auto _ : state)
	{
		tree.UpdatePositions();
		benchmark::DoNotOptimize(tree.FindClosest(scene.queries[i++ % kQueries]));
	}
}

void BM_Frame_Scan(benchmark::State& state)
{
	BM_Search_Scan(state);
}

void BM_Frame_Nanoflann(benchmark::State& state)
{
	const Scene& scene = SceneOf(static_cast<int>(state.range(0)));
	const Cloud cloud{&scene.units};
	Nanoflann index(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
	size_t i = 0;
	for (auto _ : state)
	{
		index.buildIndex();
		benchmark::DoNotOptimize(NanoflannNearest(index, scene.queries[i++ % kQueries]));
	}
}

double Fastest(const std::vector<double>& times)
{
	return *std::min_element(times.begin(), times.end());
}

/// 100, 1,000 and 10,000 units, nine repetitions of each, reported by their fastest.
void Sizes(benchmark::internal::Benchmark* benchmark)
{
	benchmark->Arg(100)->Arg(1000)->Arg(10000)->Repetitions(9)->ComputeStatistics("min", Fastest);
	benchmark->DisplayAggregatesOnly(true);
}

/// The console table, then the ratios of the runs it saw.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
	void ReportRuns(const std::vector<Run>& runs) override
	{
		ConsoleReporter::ReportRuns(runs);
		// The fastest of the repetitions: the machine may be busy with other work, which only
		// ever makes a run slower.
		for (const Run& run : runs)
			if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
				m_nanoseconds[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
	}
	void Finalize() override
	{
		ConsoleReporter::Finalize();
		std::printf("\n%-8s %-7s %14s %18s\n", "units", "", "scan / k-d tree", "k-d tree / nanoflann");
		for (const char* kind : {"Search", "Frame"})
			for (int count : {100, 1000, 10000})
			{
				const auto time = [&](const char* what)
				{ return m_nanoseconds["BM_" + std::string(kind) + "_" + what + "/" + std::to_string(count)]; };
				const double tree = time("KdTree");
				if (tree <= 0.0)
					continue;
				std::printf("%-8d %-7s %14.2fx %17.2fx\n", count, kind, time("Scan") / tree, tree / time("Nanoflann"));
			}
	}

private:
	std::map<std::string, double> m_nanoseconds;
};
} // namespace

BENCHMARK(BM_Search_KdTree)->Apply(Sizes);
BENCHMARK(BM_Search_Scan)->Apply(Sizes);
BENCHMARK(BM_Search_Nanoflann)->Apply(Sizes);
BENCHMARK(BM_Frame_KdTree)->Apply(Sizes);
BENCHMARK(BM_Frame_Scan)->Apply(Sizes);
BENCHMARK(BM_Frame_Nanoflann)->Apply(Sizes);

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	RatioReporter reporter;
	benchmark::RunSpecifiedBenchmarks(&reporter);
	benchmark::Shutdown();
	return 0;
}
