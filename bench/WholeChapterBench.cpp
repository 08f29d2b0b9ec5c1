// A whole chapter played headless by the game program itself: one autoplayed run of chapter 1 by a
// hero whose permanent upgrades are all bought, so that it goes through most or all of the rooms
// ("rooms" is where the run ended, "cleared" 1 when it beat the last boss). The figure to read is
// "x_real_time": seconds of play per second of wall clock, whose median over the four seeds is
// the aim. "Startup" times the program from its start to the end of its first frame; the
// largest resident size of the game's processes is printed at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>

#include <nlohmann/json.hpp>

#include "bench/AimReporter.h"
#include "engine/platform/Preferences.h"

namespace
{
/// Play seconds and room of the run's end, from the analytics record of the data folder.
struct Ending
{
	double playSeconds = 0.0;
	int room = 0;
	bool cleared = false;
};

Ending ReadEnding(const std::filesystem::path& dataDir)
{
	Ending ending;
	std::ifstream file(dataDir / "analytics.jsonl");
	for (std::string line; std::getline(file, line);)
	{
		const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
		if (entry.is_discarded() || entry.value("name", "") != "PLAY_ENDED")
			continue;
		for (const auto& param : entry["params"])
		{
			if (param[0] == "value")
				ending.playSeconds = param[1].get<double>();
			else if (param[0] == "CURRENT_ROOM_NUMBER")
				ending.room = param[1].get<int>();
			else if (param[0] == "IS_CLEARED")
				ending.cleared = param[1] == "YES";
		}
	}
	return ending;
}

/// A fresh data folder whose player has finished a game (so the upgrades count) and bought every
/// upgrade to its last level.
std::filesystem::path UpgradedPlayer()
{
	std::string pattern = (std::filesystem::temp_directory_path() / "korvo-bench-XXXXXX").string();
	const std::filesystem::path dir = mkdtemp(pattern.data());
	Engine::Preferences::Open(dir / "preferences.db");
	for (const char* key : {"user.damageLv", "user.healthLv", "user.atkItvLv"})
		Engine::Preferences::SetInt(key, 20);
	Engine::Preferences::SetInt("play_count", 1);
	Engine::Preferences::SetInt("fail_count", 1);
	Engine::Preferences::Save();
	Engine::Preferences::Close();
	return dir;
}

void WholeChapter(benchmark::State& state)
{
	Ending ending;
	double wallSeconds = 0.0;
	for (auto _ : state)
	{
		state.PauseTiming();
		const std::filesystem::path dir = UpgradedPlayer();
		const std::string command = std::string("'") + KORVO_GAME_BINARY + "' --headless --autoplay --runs 1 --seed " +
		                            std::to_string(state.range(0)) + " --data-dir '" + dir.string() +
		                            "' >/dev/null 2>&1";
		state.ResumeTiming();
		const auto start = std::chrono::steady_clock::now();
		const int status = std::system(command.c_str());
		wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		state.PauseTiming();
		if (status != 0)
			state.SkipWithError("the game program failed");
		ending = ReadEnding(dir);
		std::filesystem::remove_all(dir);
		state.ResumeTiming();
	}
	state.counters["play_s"] = ending.playSeconds;
	state.counters["rooms"] = ending.room;
	state.counters["cleared"] = ending.cleared ? 1 : 0;
	state.counters["x_real_time"] = ending.playSeconds * static_cast<double>(state.iterations()) / wallSeconds;
}

/// The game program to its first frame and out, headless, on a fresh data folder.
void Startup(benchmark::State& state)
{
	for (auto _ : state)
	{
		state.PauseTiming();
		std::string pattern = (std::filesystem::temp_directory_path() / "korvo-bench-XXXXXX").string();
		const std::filesystem::path dir = mkdtemp(pattern.data());
		const std::string command = std::string("'") + KORVO_GAME_BINARY +
		                            "' --headless --frames 1 --seed 1 --data-dir '" + dir.string() +
		                            "' >/dev/null 2>&1";
		state.ResumeTiming();
		if (std::system(command.c_str()) != 0)
			state.SkipWithError("the game program failed");
		state.PauseTiming();
		std::filesystem::remove_all(dir);
		state.ResumeTiming();
	}
}

double Median(std::vector<double> values)
{
	std::sort(values.begin(), values.end());
	const size_t middle = values.size() / 2;
	return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

void Aims(const AimReporter& reporter)
{
	std::vector<double> speeds;
	for (const benchmark::BenchmarkReporter::Run* run : reporter.Starting("WholeChapter/seed:"))
		if (const auto speed = run->counters.find("x_real_time"); speed != run->counters.end())
			speeds.push_back(speed->second.value);
	if (!speeds.empty())
	{
		const double median = Median(speeds);
		AimReporter::Print("a whole chapter headless, times real time (median of " + std::to_string(speeds.size()) +
		                       " seeds)",
		                   median, "x", "at least 1000", median >= 1000.0);
	}
	if (const benchmark::BenchmarkReporter::Run* run = reporter.Find("Startup/iterations:10"))
	{
		const double ms = run->GetAdjustedRealTime();
		AimReporter::Print("start-up to the first frame, headless", ms, "ms", "under 50 ms", ms < 50.0);
	}
	// The largest resident size of any process this program waited for: the game's runs.
	rusage children{};
	getrusage(RUSAGE_CHILDREN, &children);
	const double megabytes = static_cast<double>(children.ru_maxrss) / 1024.0;
	AimReporter::Print("resident memory of a headless run, at most", megabytes, "MB", "under 50 MB", megabytes < 50.0);
}
} // namespace

BENCHMARK(WholeChapter)->ArgName("seed")->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Startup)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
	return RunWithAims(argc, argv, Aims);
}
