// The game program given broken design data or a tampered store: it ends clearly, or plays on
// soundly, and never hangs or loses what was stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "ChildProcess.h"
#include "engine/TempFolder.h"
#include "engine/platform/Preferences.h"

namespace
{
namespace fs = std::filesystem;

using Values = std::map<std::string, int>;

// Writes the values as the store a later launch will find. A failed open ends only this function,
// not the test that called it.
void Store(const fs::path& dataDir, const Values& values)
{
	fs::create_directories(dataDir);
	ASSERT_TRUE(Engine::Preferences::Open(dataDir / "preferences.db"));
	for (const auto& [key, value] : values)
		Engine::Preferences::SetInt(key, value);
	// Closed before the game starts, so that this process no longer holds the file the child is
	// about to open.
	Engine::Preferences::Close();
}

// Reads back just the names in `keys`; the numbers that come with them are ignored. Other entries
// in the store go unnoticed.
Values Stored(const fs::path& dataDir, const Values& keys)
{
	Values values;
	EXPECT_TRUE(Engine::Preferences::Open(dataDir / "preferences.db"));
	// The odd default makes a lost key stand out: it comes back as -12345, which no test here
	// stores or accepts.
	for (const auto& entry : keys)
		values[entry.first] = Engine::Preferences::GetInt(entry.first, -12345);
	Engine::Preferences::Close();
	return values;
}

// Plays one automatic run with a fixed seed, so cases differ only in their data. The limit of 300
// s replaces the usual 120 s, and a run beyond it is killed and reported as timed out.
ChildEnd Play(const fs::path& dataDir, const std::vector<std::string>& environment = {})
{
	return RunChild(KORVO_GAME_BINARY,
	                {"--headless", "--autoplay", "--runs", "1", "--seed", "4", "--data-dir", dataDir.string()},
	                environment, 300);
}

// Keeps the first half of the bytes, rounded down (1001 becomes 500), so the file starts well and
// breaks off midway.
void Cut(const fs::path& file)
{
	const auto size = fs::file_size(file);
	fs::resize_file(file, size / 2);
}

// Replaces the whole content but keeps the file, so it can still be opened and only reading it as
// a template can fail. The temporary stream closes at the end of the statement, before any child
// starts.
void Garble(const fs::path& file)
{
	std::ofstream(file, std::ios::binary | std::ios::trunc) << "\x7f\x02{{ not a template ]]";
}
} // namespace

TEST(BadData, BrokenDesignDataEndsTheProgramNamingTheFileAndLeavesTheStoreAlone)
{
	// The seven values all differ, so a reset or swapped entry cannot pass for the right one.
	const Values progress = {{"session_count", 4}, {"play_count", 9},    {"fail_count", 8},   {"user.gold", 1234},
	                         {"user.damageLv", 3}, {"user.atkItvLv", 1}, {"user.healthLv", 2}};
	const struct
	{
		const char* what;
		// Relative to the resources folder; the output must contain its full path. With the whole
		// folder emptied, the room table is the one expected to be named.
		const char* file;
		std::function<void(const fs::path& resources)> damage;
	} cases[] = {
	    {"an empty resources folder", "Table/TableRoom.json",
	     [](const fs::path& r) { fs::remove_all(r), fs::create_directory(r); }},
	    {"a cut room table", "Table/TableRoom.json", [](const fs::path& r) { Cut(r / "Table/TableRoom.json"); }},
	    {"a cut unit table", "Table/TableUnit.json", [](const fs::path& r) { Cut(r / "Table/TableUnit.json"); }},
	    {"a garbage room template", "Prefab/Room/Room_C1_Large_A.json",
	     [](const fs::path& r) { Garble(r / "Prefab/Room/Room_C1_Large_A.json"); }},
	    {"a damaged game scene", "Scene/Game.json", [](const fs::path& r) { Cut(r / "Scene/Game.json"); }},
	};
	for (const auto& c : cases)
	{
		TempFolder work;
		const fs::path resources = work / "Resources";
		// The damage is done to a copy in a fresh folder, so the shipped resources stay whole and
		// no case inherits another's damage.
		fs::copy(fs::path(KORVO_SOURCE_DIR) / "Resources", resources, fs::copy_options::recursive);
		c.damage(resources);
		Store(work / "data", progress);

		const ChildEnd end = Play(work / "data", {"KORVO_RESOURCES=" + resources.string()});
		EXPECT_FALSE(end.timedOut) << c.what;
		// A crash cannot pass for a clear end: a child ended by a signal keeps the exit code -1.
		EXPECT_EQ(end.exitCode, 1) << c.what << "\n" << end.output.substr(0, 3000);
		EXPECT_NE(end.output.find((resources / c.file).string()), std::string::npos)
		    << c.what << ": the file is named\n"
		    << end.output.substr(0, 3000);
		EXPECT_EQ(end.output.find("run 1:"), std::string::npos) << c.what << ": no run is played";
		EXPECT_EQ(Stored(work / "data", progress), progress) << c.what;
	}
}

TEST(BadData, StoredUpgradeLevelsOfAnyValueLeaveNoRowLockedForGood)
{
	// Covers a negative level, levels of zero, and one zero between two opened rows.
	for (const Values& levels : {Values{{"user.damageLv", -5}, {"user.atkItvLv", 0}, {"user.healthLv", 0}},
	                             Values{{"user.damageLv", 1}, {"user.atkItvLv", 0}, {"user.healthLv", 1}}})
	{
		TempFolder work;
		Values stored = levels;
		stored.insert({{"session_count", 1}, {"play_count", 1}, {"fail_count", 1}, {"user.gold", 300}});
		Store(work.Path(), stored);
		const ChildEnd end = Play(work.Path());
		ASSERT_FALSE(end.timedOut) << "the autoplay gets past the upgrades";
		EXPECT_EQ(end.exitCode, 0) << end.output.substr(0, 3000);
		// Every level must end at 1 or more, so -5 and 0 have to be raised during the run. A key
		// missing from the store fails too, through its default of -12345.
		for (const auto& [key, level] : Stored(work.Path(), levels))
			EXPECT_GE(level, 1) << key << " is opened";
	}
}

TEST(BadData, CountsAndGoldAtTheirLargestStayThere)
{
	// One more than this does not fit an int, so a count raised without a limit could not stay
	// equal to it.
	constexpr int kMax = std::numeric_limits<int>::max();
	TempFolder work;
	const Values full = {{"session_count", kMax}, {"play_count", kMax}, {"fail_count", kMax}, {"win_count", kMax},
	                     {"user.gold", kMax},     {"user.damageLv", 1}, {"user.atkItvLv", 1}, {"user.healthLv", 1}};
	Store(work.Path(), full);
	const ChildEnd end = Play(work.Path());
	ASSERT_FALSE(end.timedOut);
	EXPECT_EQ(end.exitCode, 0) << end.output.substr(0, 3000);
	const Values after = Stored(work.Path(), full);
	for (const char* count : {"session_count", "play_count", "fail_count", "win_count"})
		EXPECT_EQ(after.at(count), kMax) << count;
	// Gold may change during the run, so only its sign is checked; a sum that wrapped would be
	// negative.
	EXPECT_GE(after.at("user.gold"), 0) << "never wrapped round";
}

TEST(BadData, AnEmptyStoreAndAHugeChapterAreReportedNotTakenSilently)
{
	TempFolder empty;
	// Creates the store as a file of zero bytes, which is not the same as having no store.
	std::ofstream(empty / "preferences.db");
	ChildEnd end = RunChild(KORVO_GAME_BINARY, {"--headless", "--frames", "30", "--data-dir", empty.Path().string()});
	EXPECT_EQ(end.exitCode, 0) << end.output;
	EXPECT_NE(end.output.find("empty, 0 bytes"), std::string::npos) << end.output.substr(0, 3000);
	EXPECT_NE(end.output.find("moved to"), std::string::npos);

	TempFolder huge;
	// Creates the database and its table first, so that the row below has somewhere to go.
	Store(huge.Path(), {{"session_count", 2}});
	{
		// 2^32 + 2: cut to an int it would read as chapter 2.
		sqlite3* db = nullptr;
		// Goes to SQLite directly because SetInt is given an int here, which cannot hold the
		// number.
		ASSERT_EQ(sqlite3_open((huge / "preferences.db").c_str(), &db), SQLITE_OK);
		sqlite3_exec(db, "INSERT OR REPLACE INTO prefs VALUES ('user.chapter', 0, 4294967298)", nullptr, nullptr,
		             nullptr);
		sqlite3_close(db);
	}
	end = RunChild(KORVO_GAME_BINARY, {"--headless", "--frames", "200", "--data-dir", huge.Path().string()});
	EXPECT_EQ(end.exitCode, 0);
	EXPECT_NE(end.output.find("'user.chapter'"), std::string::npos) << end.output.substr(0, 3000);
	// The message must show the number in full; one cut to 32 bits would read 2.
	EXPECT_NE(end.output.find("holds 4294967298"), std::string::npos);
}
