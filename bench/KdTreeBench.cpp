// The nearest enemy among 20, 100, 1,000 and 10,000 units: the registry's k-d tree against a plain
// scan and against nanoflann, on the same units and the same queries. "Search" looks up one
// nearest unit in a built tree. "Frame" is what the game does in a frame: the units have moved,
// the registry takes the enemy team's positions once (UpdatePositions) and the hero and its
// skills search it 50 times; the scan looks at every unit for each of the 50, nanoflann builds
// its index and searches. Times are per search. Each runs nine times; the ratios of the fastest
// runs come at the end, with the aims beside them.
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
constexpr int kSearchesPerFrame = 50;
/// Frames of movement the units go through, over and over.
constexpr int kFrames = 16;
/// Units spread over a room of this size, all on the ground (z 0), as the game has them.
constexpr float kRoomSize = 60.0f;
/// How far a unit moves in a frame at most (a fast monster runs 6 units a second).
constexpr float kStep = 0.1f;

/// Where every unit stands in the frame being played.
const std::vector<Engine::Vector3>* g_positions = nullptr;

/// A unit is its number; where it stands depends on the frame, as a unit's transform does.
struct Unit
{
	int id;
	bool operator==(const Unit& other) const { return id == other.id; }
};
struct UnitPosition
{
	Engine::Vector3 operator()(const Unit& unit) const { return (*g_positions)[static_cast<size_t>(unit.id)]; }
};
using Tree = KdTree<Unit, UnitPosition>;

struct Scene
{
	std::vector<Unit> units;
	std::vector<std::vector<Engine::Vector3>> frames;
	std::vector<Engine::Vector3> queries;
};

/// The scene of that many units, its first frame in play.
const Scene& SceneOf(int count)
{
	static std::map<int, Scene> scenes;
	Scene& scene = scenes[count];
	if (scene.units.empty())
	{
		std::mt19937 random(static_cast<unsigned>(count));
		std::uniform_real_distribution<float> place(-kRoomSize * 0.5f, kRoomSize * 0.5f);
		std::uniform_real_distribution<float> step(-kStep, kStep);
		std::vector<Engine::Vector3> at;
		for (int i = 0; i < count; ++i)
		{
			scene.units.push_back({i});
			at.push_back({place(random), place(random), 0.0f});
		}
		for (int frame = 0; frame < kFrames; ++frame)
		{
			scene.frames.push_back(at);
			for (Engine::Vector3& position : at)
				position += {step(random), step(random), 0.0f};
		}
		for (int i = 0; i < kQueries; ++i)
			scene.queries.push_back({place(random), place(random), 0.0f});
	}
	g_positions = &scene.frames.front();
	return scene;
}

/// The next frame of the scene: every unit has moved a little.
void NextFrame(const Scene& scene, size_t& frame)
{
	frame = (frame + 1) % kFrames;
	g_positions = &scene.frames[frame];
}

/// nanoflann's view of the units.
struct Cloud
{
	const std::vector<Unit>* units;
	size_t kdtree_get_point_count() const { return units->size(); }
	float kdtree_get_pt(size_t index, size_t dim) const
	{
		const Engine::Vector3 at = UnitPosition{}((*units)[index]);
		return dim == 0 ? at.x : dim == 1 ? at.y : at.z;
	}
	template <class Box> bool kdtree_get_bbox(Box&) const { return false; }
};
using Nanoflann = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, Cloud>, Cloud, 3>;

/// What the game would do without a tree: every unit's position, for every search.
int Scan(const std::vector<Unit>& units, Engine::Vector3 to)
{
	int best = -1;
	float bestDistance = std::numeric_limits<float>::infinity();
	for (const Unit& unit : units)
	{
		const float distance = (UnitPosition{}(unit)-to).SqrMagnitude();
		if (distance < bestDistance)
		{
			bestDistance = distance;
			best = unit.id;
		}
	}
	return best;
}

/// Times are per search; a frame holds kSearchesPerFrame.
void CountSearches(benchmark::State& state, int perIteration)
{
	state.counters["searches"] =
	    benchmark::Counter(static_cast<double>(state.iterations() * perIteration),
	                       benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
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
	CountSearches(state, 1);
}

void BM_Search_Scan(benchmark::State& state)
{
	const Scene& scene = SceneOf(static_cast<int>(state.range(0)));
	size_t i = 0;
	for (auto _ : state)
		benchmark::DoNotOptimize(Scan(scene.units, scene.queries[i++ % kQueries]));
	CountSearches(state, 1);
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
	CountSearches(state, 1);
}

void BM_Frame_KdTree(benchmark::State& state)
{
	const Scene& scene = SceneOf(static_cast<int>(state.range(0)));
	Tree tree;
	tree.AddAll(scene.units);
	size_t i = 0, frame = 0;
	for (auto _ : state)
	{
		NextFrame(scene, frame);
		tree.UpdatePositions();
		for (int search = 0; search < kSearchesPerFrame; ++search)
			benchmark::DoNotOptimize(tree.FindClosest(scene.queries[i++ % kQueries]));
	}
	CountSearches(state, kSearchesPerFrame);
}

void BM_Frame_Scan(benchmark::State& state)
{
	const Scene& scene = SceneOf(static_cast<int>(state.range(0)));
	size_t i = 0, frame = 0;
	for (auto _ : state)
	{
		NextFrame(scene, frame);
		for (int search = 0; search < kSearchesPerFrame; ++search)
			benchmark::DoNotOptimize(Scan(scene.units, scene.queries[i++ % kQueries]));
	}
	CountSearches(state, kSearchesPerFrame);
}

void BM_Frame_Nanoflann(benchmark::State& state)
{
	const Scene& scene = SceneOf(static_cast<int>(state.range(0)));
	const Cloud cloud{&scene.units};
	Nanoflann index(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
	size_t i = 0, frame = 0;
	for (auto _ : state)
	{
		NextFrame(scene, frame);
		index.buildIndex();
		for (int search = 0; search < kSearchesPerFrame; ++search)
			benchmark::DoNotOptimize(NanoflannNearest(index, scene.queries[i++ % kQueries]));
	}
	CountSearches(state, kSearchesPerFrame);
}

double Fastest(const std::vector<double>& times)
{
	return *std::min_element(times.begin(), times.end());
}

constexpr int kSizes[] = {20, 100, 1000, 10000};

/// Each size, nine repetitions, reported by their fastest.
void Sizes(benchmark::internal::Benchmark* benchmark)
{
	for (int count : kSizes)
		benchmark->Arg(count);
	benchmark->Repetitions(9)->ComputeStatistics("min", Fastest);
	benchmark->DisplayAggregatesOnly(true);
}

/// The least ratio of scan to tree each size must reach in the game's frame, or 0 for none.
double FrameAim(int count)
{
	return count == 1000 ? 10.0 : count == 20 ? 1.0 : 0.0;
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
		std::printf("\n%-8s %-7s %15s %21s %10s\n", "units", "", "scan / k-d tree", "k-d tree / nanoflann", "aim");
		for (const char* kind : {"Search", "Frame"})
			for (int count : kSizes)
			{
				const auto time = [&](const char* what)
				{ return m_nanoseconds["BM_" + std::string(kind) + "_" + what + "/" + std::to_string(count)]; };
				const double tree = time("KdTree");
				if (tree <= 0.0)
					continue;
				const double ratio = time("Scan") / tree;
				const double aim = std::string(kind) == "Frame" ? FrameAim(count) : 0.0;
				std::printf("%-8d %-7s %14.2fx %20.2fx", count, kind, ratio, tree / time("Nanoflann"));
				if (aim > 0.0)
					std::printf("   >= %.0fx %s", aim, ratio >= aim ? "met" : "NOT MET");
				std::printf("\n");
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
