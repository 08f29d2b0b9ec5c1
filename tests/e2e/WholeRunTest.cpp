// Plays whole runs with the game program itself, headless, and checks them from outside: what it
// prints, what it sent to analytics, what it left in the preferences and what of combat it used.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Korvo/DB/ActiveCondition.h"
#include "engine/TempFolder.h"
#include "engine/platform/Preferences.h"
#include "game/combat/buffs/BuffData.h"
#include "game/combat/skills/SkillActions.h"

namespace
{
struct Launch
{
	// The raw result of pclose, which on POSIX is a wait status and not a plain exit code; 0 still
	// means a normal exit with code 0. It stays -1 when popen gives no stream.
	int exitCode = -1;
	std::vector<std::string> resultLines;
};

/// A launch of the game with these options (quoted as needed), started; null when it could not be.
FILE* Open(const std::string& options)
{
	const std::string command = std::string("'") + KORVO_GAME_BINARY + "' " + options + " 2>/dev/null";
	return popen(command.c_str(), "r");
}

/// Waits for a started launch to end, with what it printed.
Launch Finish(FILE* out)
{
	Launch launch;
	if (!out)
		return launch;
	std::array<char, 4096> buffer{};
	std::string text;
	while (fgets(buffer.data(), static_cast<int>(buffer.size()), out))
		text += buffer.data();
	launch.exitCode = pclose(out);
	std::istringstream lines(text);
	for (std::string line; std::getline(lines, line);)
		if (line.rfind("run ", 0) == 0)
			launch.resultLines.push_back(line);
	return launch;
}

/// The options of `runs` autoplayed runs with the seed on a data folder.
std::string AutoplayOptions(const std::filesystem::path& dataDir, int runs, int seed)
{
	return "--headless --autoplay --runs " + std::to_string(runs) + " --seed " + std::to_string(seed) +
	       " --data-dir '" + dataDir.string() + "'";
}

/// One launch of the game with these options, to its end.
Launch Start(const std::string& options)
{
	return Finish(Open(options));
}

/// One launch of the game on a data folder: `runs` autoplayed runs with the seed.
Launch Play(const std::filesystem::path& dataDir, int runs, int seed, const std::string& more = "")
{
	return Start(AutoplayOptions(dataDir, runs, seed) + " " + more);
}

/// What analytics received, in order: an event's name, or a funnel step's text.
std::vector<nlohmann::json> Sent(const std::filesystem::path& dataDir)
{
	// A file that does not exist gives an empty list. A line that is not whole JSON makes parse
	// throw, which fails the test.
	std::vector<nlohmann::json> sent;
	std::ifstream file(dataDir / "analytics.jsonl");
	for (std::string line; std::getline(file, line);)
		sent.push_back(nlohmann::json::parse(line));
	return sent;
}

// Parameters are [name, value] pairs, and a "STEP" value wins over the event's name. Entries that
// share a name but differ in step thus get different labels: [["STEP","04. First Game Started"]]
// gives "04. First Game Started".
std::string Label(const nlohmann::json& entry)
{
	for (const auto& param : entry["params"])
		if (param[0] == "STEP")
			return param[1].get<std::string>();
	return entry["name"].get<std::string>();
}

std::vector<std::string> Labels(const std::vector<nlohmann::json>& sent)
{
	std::vector<std::string> labels;
	for (const auto& entry : sent)
		labels.push_back(Label(entry));
	return labels;
}

/// Where `label` first comes at or after `from`; npos when it never does.
size_t Find(const std::vector<std::string>& labels, const std::string& label, size_t from = 0)
{
	for (size_t i = from; i < labels.size(); ++i)
		if (labels[i] == label)
			return i;
	return std::string::npos;
}

// A missing parameter gives a JSON null, which equals no string, so a comparison with "NO" fails
// as an ordinary expectation.
nlohmann::json Param(const nlohmann::json& entry, const std::string& name)
{
	for (const auto& param : entry["params"])
		if (param[0] == name)
			return param[1];
	return nullptr;
}

// Holds the preferences open for one scope. Open and Close are static, so keep one of these at a
// time and create it after Play has returned. Declared after the TempFolder, it closes the
// database before the folder object is destroyed, also when an ASSERT leaves the test early.
struct Prefs
{
	explicit Prefs(const std::filesystem::path& dataDir)
	{
		EXPECT_TRUE(Engine::Preferences::Open(dataDir / "preferences.db"));
	}
	~Prefs() { Engine::Preferences::Close(); }
};

// The groups are 1 run number, 2 outcome, 3 chapter, 4 room, 5 level and 6 gold, as in "run 1: win
// chapter=1 room=3 level=4 gold=300". regex_match needs the whole line to fit, so extra text at
// the end fails too.
const std::regex kResultLine(R"(run (\d+): (win|lose) chapter=(\d+) room=(\d+) level=(\d+) gold=(\d+))");
} // namespace

TEST(WholeRun, FirstLaunchPlaysOneRunInOrderAndStoresItsRecords)
{
	TempFolder data;
	const Launch launch = Play(data.Path(), 1, 7);
	ASSERT_EQ(launch.exitCode, 0);
	ASSERT_EQ(launch.resultLines.size(), 1u);
	std::smatch result;
	ASSERT_TRUE(std::regex_match(launch.resultLines[0], result, kResultLine)) << launch.resultLines[0];
	EXPECT_EQ(result[1], "1");
	EXPECT_EQ(result[3], "1");
	const int room = std::stoi(result[4]);
	const int gold = std::stoi(result[6]);

	// The start-up steps, then the game's own, in the order a player meets them.
	const std::vector<std::string> labels = Labels(Sent(data.Path()));
	// Each search starts where the last step was found, so the steps must come in this order,
	// while other events may stand between them. The listed labels all differ, so one entry cannot
	// serve for two steps.
	size_t at = 0;
	for (const char* step : {"01. Player Launched Game", "TOTAL_COUNT_PLAY", "04. First Game Started", "PLAY_STARTED",
	                         "05. First Enemy Killed", "06. First Level Up", "PLAYER_LEVELED_UP", "ROOM_KILLED_ALL",
	                         "10.01 Room Cleared 01", "ROOM_CLEARED", "20. First Game Ended", "PLAY_ENDED"})
	{
		const size_t next = Find(labels, step, at);
		ASSERT_NE(next, std::string::npos) << step << " missing or out of order";
		at = next;
	}
	EXPECT_EQ(Find(labels, "SECOND_SESSION_START"), std::string::npos);
	// After the loop `at` is the index of the PLAY_ENDED that was found, so the search for a
	// second one starts just behind it.
	EXPECT_EQ(Find(labels, "PLAY_ENDED", at + 1), std::string::npos) << "one run, one end";

	Prefs prefs(data.Path());
	EXPECT_EQ(Engine::Preferences::GetInt("session_count"), 1);
	EXPECT_EQ(Engine::Preferences::GetInt("play_count"), 1);
	// The sum is checked because the test does not fix who wins with this seed: one play must add
	// one to exactly one side of the record.
	EXPECT_EQ(Engine::Preferences::GetInt("win_count") + Engine::Preferences::GetInt("fail_count"), 1);
	EXPECT_EQ(Engine::Preferences::GetInt("last_room_number"), room);
	EXPECT_EQ(Engine::Preferences::GetInt("user.gold"), gold);
	EXPECT_EQ(gold, room * 100) << "a run pays its room level in hundreds";
	EXPECT_GE(Engine::Preferences::GetInt("highest_ingame_level"), 2);
	EXPECT_EQ(Engine::Preferences::GetInt("is_possible_bot"), 0) << "the autoplay walked, as a person would";
}

TEST(WholeRun, SecondLaunchOnTheSameDataIsASecondSession)
{
	TempFolder data;
	ASSERT_EQ(Play(data.Path(), 1, 3).exitCode, 0);
	// The second launch adds to the same analytics file, so the number of lines now marks where
	// its own entries begin.
	const size_t firstLaunch = Sent(data.Path()).size();
	const Launch second = Play(data.Path(), 2, 4);
	ASSERT_EQ(second.exitCode, 0);
	ASSERT_EQ(second.resultLines.size(), 2u);

	const std::vector<nlohmann::json> all = Sent(data.Path());
	const std::vector<nlohmann::json> sent(all.begin() + static_cast<long>(firstLaunch), all.end());
	const std::vector<std::string> labels = Labels(sent);
	EXPECT_NE(Find(labels, "SECOND_SESSION_START"), std::string::npos);
	EXPECT_EQ(Find(labels, "01. Player Launched Game"), std::string::npos) << "first-time steps come once";
	EXPECT_EQ(Find(labels, "04. First Game Started"), std::string::npos);
	const size_t started = Find(labels, "PLAY_STARTED");
	ASSERT_NE(started, std::string::npos);
	EXPECT_EQ(Param(sent[started], "IS_FIRST_RUN"), "NO");
	// The search starts at the first PLAY_STARTED of this launch, so the event must belong to the
	// second of its two runs.
	const size_t again = Find(labels, "SECOND_PLAY_STARTED", started);
	ASSERT_NE(again, std::string::npos);
	EXPECT_EQ(Param(sent[again], "IS_FIRST_SESSION"), "NO");
	EXPECT_NE(Find(labels, "PLAYER_BOOSTER_UPGRADED", again), std::string::npos)
	    << "the gold of the first run buys upgrades before the next";

	Prefs prefs(data.Path());
	EXPECT_EQ(Engine::Preferences::GetInt("session_count"), 2);
	// One run of the first launch plus two of the second.
	EXPECT_EQ(Engine::Preferences::GetInt("play_count"), 3);
	EXPECT_EQ(Engine::Preferences::GetInt("win_count") + Engine::Preferences::GetInt("fail_count"), 3);
}

TEST(WholeRun, TheSameSeedPlaysTheSameRun)
{
	// Each launch needs its own empty folder: on a shared one the second would start with the
	// first one's session count and gold. Labels leave out times and the other parameters, so the
	// last check compares which events came and in what order.
	TempFolder first, second;
	const Launch a = Play(first.Path(), 1, 11);
	const Launch b = Play(second.Path(), 1, 11);
	ASSERT_EQ(a.exitCode, 0);
	ASSERT_EQ(b.exitCode, 0);
	EXPECT_EQ(a.resultLines, b.resultLines);
	EXPECT_EQ(Labels(Sent(first.Path())), Labels(Sent(second.Path())));
}

TEST(WholeRun, TheTestModeAutoplayPlaysItsRunToTheResult)
{
	TempFolder data;
	const Launch launch = Play(data.Path(), 1, 1, "--test-mode");
	ASSERT_EQ(launch.exitCode, 0);
	ASSERT_EQ(launch.resultLines.size(), 1u);
	EXPECT_TRUE(std::regex_match(launch.resultLines[0], kResultLine)) << launch.resultLines[0];
}

TEST(WholeRun, AStayInTheBackgroundOfMoreThanFiveMinutesIsASecondSession)
{
	for (const auto& [seconds, sessions] : {std::pair(400, 2), std::pair(200, 1)})
	{
		SCOPED_TRACE(seconds);
		TempFolder data;
		const std::filesystem::path script = data / "background.json";
		std::ofstream(script) << R"({"steps": [{"at": 3, "background": )" << seconds << "}]}";
		const Launch launch = Start("--headless --frames 300 --seed 2 --input '" + script.string() + "' --data-dir '" +
		                            data.Path().string() + "'");
		ASSERT_EQ(launch.exitCode, 0);
		Prefs prefs(data.Path());
		EXPECT_EQ(Engine::Preferences::GetInt("session_count"), sessions);
	}
}

TEST(WholeRun, SeveralSeedsPutEveryActionConditionAndBuffOfCombatInPlay)
{
#if defined(__SANITIZE_ADDRESS__)
	// The sanitized game plays more than ten times slower: its few runs in the tests above look
	// for memory faults, and what the design data reaches is the plain build's to show.
	GTEST_SKIP() << "hundreds of runs; left to the plain build";
#endif
	// Enough launches that each part of combat turns up in several of them: a change of the design
	// data moves what a seed meets, and one lucky seed should not carry the test.
	constexpr int kSeeds = 24;
	constexpr int kRuns = 12;
	constexpr int kAtOnce = 4;
	std::vector<TempFolder> data(kSeeds);
	std::set<std::string, std::less<>> used;
	for (int first = 0; first < kSeeds; first += kAtOnce)
	{
		std::vector<FILE*> launches;
		for (int seed = first; seed < std::min(first + kAtOnce, kSeeds); ++seed)
			launches.push_back(Open(AutoplayOptions(data[static_cast<size_t>(seed)].Path(), kRuns, 100 + seed)));
		for (size_t i = 0; i < launches.size(); ++i)
		{
			const Launch launch = Finish(launches[i]);
			ASSERT_EQ(launch.exitCode, 0);
			ASSERT_EQ(launch.resultLines.size(), static_cast<size_t>(kRuns));
			std::ifstream uses(data[static_cast<size_t>(first) + i].Path() / "combat-uses.tsv");
			ASSERT_TRUE(uses) << "every run leaves its counts";
			for (std::string line; std::getline(uses, line);)
				used.insert(line.substr(0, line.rfind('\t')));
		}
	}
	const auto missing = [&](std::string_view kind, const auto& names)
	{
		std::string none;
		for (std::string_view name : names)
			if (!used.contains(std::string(kind) + "\t" + std::string(name)))
				none += " " + std::string(name);
		return none;
	};
	EXPECT_EQ(missing("action", SkillActions::ClassNames()), "") << "skill actions no run executed";
	std::vector<std::string_view> conditions;
	for (const auto& [name, member] : Korvo::Table::EnumNames<ActiveCondition>::Members)
		conditions.push_back(name);
	EXPECT_EQ(missing("condition", conditions), "") << "conditions that fired no skill";
	EXPECT_EQ(missing("buff", BuffData::Keys()), "") << "buffs no run gave";
}
