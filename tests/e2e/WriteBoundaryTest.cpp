// Ends the game in the middle of each of its preference writes in turn, as a phone's system or a
// dead battery may at any moment, and checks what every such kill leaves: a whole store whose
// records never go back and never disagree, from which a normal start goes on.
//
// The run: two autoplayed runs of seed 3 on a fresh data folder. The first launch's start-up,
// kills, level-ups and room clears, a lost first run, then the upgrade popup's unlock-all and
// purchases, and a won second run that opens chapter 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <fstream>
#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "ChildProcess.h"
#include "engine/TempFolder.h"

namespace
{
const std::vector<std::string> kRun = {"--headless", "--autoplay", "--runs", "2", "--seed", "3"};
#ifdef KORVO_WRITE_KILL_STRIDE
constexpr long kStride = KORVO_WRITE_KILL_STRIDE;
#else
constexpr long kStride = 1; // every write
#endif
constexpr int kLastChapter = 4;
constexpr int kGoldPerRoomLevel = 100;

/// The integer preferences of a data folder, and what SQLite says of the file.
struct Store
{
	std::string integrity;
	std::map<std::string, int64_t> values;

	int64_t Get(const std::string& key, int64_t fallback = 0) const
	{
		const auto found = values.find(key);
		return found == values.end() ? fallback : found->second;
	}
};

Store Read(const std::filesystem::path& dataDir)
{
	Store store;
	const std::filesystem::path file = dataDir / "preferences.db";
	if (!std::filesystem::exists(file))
	{
		store.integrity = "ok"; // killed before the first write: nothing stored yet
		return store;
	}
	sqlite3* db = nullptr;
	if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
	{
		store.integrity = "cannot be opened";
		sqlite3_close(db);
		return store;
	}
	sqlite3_stmt* statement = nullptr;
	if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
	    sqlite3_step(statement) == SQLITE_ROW)
		store.integrity = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
	sqlite3_finalize(statement);
	if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE kind = 0", -1, &statement, nullptr) == SQLITE_OK)
		while (sqlite3_step(statement) == SQLITE_ROW)
			store.values[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
			    sqlite3_column_int64(statement, 1);
	sqlite3_finalize(statement);
	sqlite3_close(db);
	return store;
}

/// The price rows of the Upgrade table, to count what the bought levels cost.
struct Price
{
	std::string levelKey;
	double initCost = 0;
	double increase = 0;
};

std::vector<Price> Prices()
{
	std::ifstream file(std::filesystem::path(KORVO_SOURCE_DIR) / "Resources/Table/TableUpgrade.json");
	const nlohmann::json table = nlohmann::json::parse(file);
	const std::map<std::string, std::string> levelKeys = {
	    {"Upgrade_1", "user.damageLv"}, {"Upgrade_2", "user.atkItvLv"}, {"Upgrade_3", "user.healthLv"}};
	std::vector<Price> prices;
	for (const auto& row : table["_tableDatas"]["m_values"])
		prices.push_back({levelKeys.at(row["key"].get<std::string>()), row["initCostValue"].get<double>(),
		                  row["increaseCostValue"].get<double>()});
	return prices;
}

/// The gold a player has been paid: what is left plus what the bought levels cost (the first
/// level is free, level l costs its price at l to raise).
int64_t Paid(const Store& store, const std::vector<Price>& prices)
{
	int64_t paid = store.Get("user.gold");
	for (const Price& price : prices)
		for (int64_t level = 1; level < store.Get(price.levelKey); ++level)
			paid += static_cast<int64_t>(
			    std::floor(price.initCost * (1.0 + price.increase * static_cast<double>(level - 1))));
	return paid;
}

/// What holds within one store: the chapter follows the wins, the upgrades are all open or all
/// still to unlock. Empty when it all holds.
std::string Inconsistency(const Store& store, const std::vector<Price>& prices)
{
	const int64_t chapter = store.Get("user.chapter", 1);
	if (chapter != std::min<int64_t>(1 + store.Get("win_count"), kLastChapter))
		return "chapter " + std::to_string(chapter) + " after " + std::to_string(store.Get("win_count")) + " wins";
	const auto opened =
	    std::count_if(prices.begin(), prices.end(), [&](const Price& price) { return store.Get(price.levelKey) >= 1; });
	if (opened != 0 && opened != static_cast<long>(prices.size()))
		return std::to_string(opened) + " upgrades open, the others locked";
	return {};
}

/// What holds from one kill to the kill a write later: no count goes back, and the gold paid grows
/// only with a recorded result, by that result's room level in hundreds. Empty when it holds.
std::string Regression(const Store& before, const Store& after, const std::vector<Price>& prices)
{
	for (const char* count : {"session_count", "play_count", "win_count", "fail_count", "highest_room_level_clear",
	                          "highest_ingame_level", "user.chapter"})
		if (after.Get(count) < before.Get(count))
			return std::string(count) + " went back from " + std::to_string(before.Get(count)) + " to " +
			       std::to_string(after.Get(count));
	const int64_t results =
	    after.Get("win_count") + after.Get("fail_count") - before.Get("win_count") - before.Get("fail_count");
	const int64_t paid = Paid(after, prices) - Paid(before, prices);
	if (paid != results * kGoldPerRoomLevel * after.Get("last_room_number"))
		return std::to_string(results) + " new results, but the gold paid changed by " + std::to_string(paid);
	return {};
}

/// One kill: the store it left, and how the normal start after it went.
struct Kill
{
	ChildEnd killed;
	Store left;
	ChildEnd restart;
	Store afterRestart;
};

Kill KillAt(long write, const std::filesystem::path& dataDir)
{
	Kill kill;
	std::vector<std::string> arguments = kRun;
	arguments.insert(arguments.end(), {"--data-dir", dataDir.string()});
	kill.killed = RunChild(KORVO_WRITE_KILL_BINARY, arguments, {"KORVO_KILL_AT_WRITE=" + std::to_string(write)});
	kill.left = Read(dataDir);
	kill.restart = RunChild(KORVO_GAME_BINARY, {"--headless", "--frames", "120", "--data-dir", dataDir.string()});
	kill.afterRestart = Read(dataDir);
	return kill;
}

long CountWrites(const std::filesystem::path& dataDir)
{
	std::vector<std::string> arguments = kRun;
	arguments.insert(arguments.end(), {"--data-dir", dataDir.string()});
	const ChildEnd whole = RunChild(KORVO_WRITE_KILL_BINARY, arguments);
	EXPECT_EQ(whole.exitCode, 0) << whole.output;
	std::smatch count;
	const std::regex line(R"(preference writes: (\d+))");
	return std::regex_search(whole.output, count, line) ? std::stol(count[1]) : 0;
}
} // namespace

TEST(WriteBoundary, AKillInTheMiddleOfAnyWriteLosesNothingAndLeavesNoRecordsAtOdds)
{
	TempFolder work;
	const std::vector<Price> prices = Prices();
	const long writes = CountWrites(work / "whole");
	ASSERT_GT(writes, 50) << "the run makes the writes it is meant to cover";
	const Store whole = Read(work / "whole");
	ASSERT_EQ(whole.Get("win_count"), 1) << "the run is no longer the one described above";
	ASSERT_EQ(whole.Get("fail_count"), 1);
	ASSERT_GE(whole.Get("user.damageLv") + whole.Get("user.atkItvLv") + whole.Get("user.healthLv"), 4)
	    << "upgrades were bought";

	// Kill k dies inside write k, so what it leaves is what writes 1 .. k-1 made.
	std::vector<Kill> kills(static_cast<size_t>(writes) + 1);
	std::atomic<long> next{1};
	std::vector<std::thread> workers;
	for (int worker = 0; worker < 3; ++worker)
		workers.emplace_back(
		    [&]
		    {
			    for (long k = next.fetch_add(kStride); k <= writes; k = next.fetch_add(kStride))
				    kills[static_cast<size_t>(k)] = KillAt(k, work / ("kill-" + std::to_string(k)));
		    });
	for (std::thread& worker : workers)
		worker.join();

	Store before;
	for (long k = 1; k <= writes; k += kStride)
	{
		const Kill& kill = kills[static_cast<size_t>(k)];
		SCOPED_TRACE("killed in write " + std::to_string(k) + " of " + std::to_string(writes));
		ASSERT_EQ(kill.killed.signal, SIGKILL) << "the kill came: " << kill.killed.output.substr(0, 2000);
		EXPECT_EQ(kill.left.integrity, "ok");
		EXPECT_EQ(Inconsistency(kill.left, prices), "");
		EXPECT_EQ(Regression(before, kill.left, prices), "");

		EXPECT_EQ(kill.restart.exitCode, 0) << kill.restart.output.substr(0, 2000);
		EXPECT_EQ(kill.restart.output.find("not a usable preference database"), std::string::npos);
		EXPECT_EQ(kill.afterRestart.integrity, "ok");
		EXPECT_EQ(Inconsistency(kill.afterRestart, prices), "");
		EXPECT_EQ(Regression(kill.left, kill.afterRestart, prices), "") << "a start pays nothing and loses nothing";
		before = kill.left;
	}
	EXPECT_EQ(Regression(before, whole, prices), "") << "the last kill against the whole run";
}
