// A whole chapter played headless by the game program itself: one autoplayed run of chapter 1 by a
// hero whose permanent upgrades are all bought, so that it goes through most or all of the rooms
// ("rooms" is where the run ended, "cleared" 1 when it beat the last boss). The figure to read is "x_real_time":
// seconds of play per second of wall clock.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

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
} // namespace

BENCHMARK(WholeChapter)->ArgName("seed")->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
