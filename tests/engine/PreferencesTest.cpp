/*
 * Writes values through the static Preferences store, closes and reopens its file, and checks what
 * came back. Several tests also open the same SQLite file directly, either to see what has really
 * reached the disk or to plant contents that the store would not write itself. The rest cover
 * files the store must set aside or refuse, grouped writes, and a writer that is killed in the
 * middle of its work.
 */
#include <csignal>
#include <fstream>
#include <limits>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/KilledWriter.h"
#include <sqlite3.h>

#include "TempFolder.h"
#include "engine/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Storage.h"

using namespace Engine;

namespace
{
// Preferences is static and outlives a test, so TearDown closes it; the next test then starts
// without an open file, and nothing holds the folder when it is removed.
class PreferencesTest : public ::testing::Test
{
protected:
	void TearDown() override { Preferences::Close(); }
	// Closing drops the values held in memory, so reads after this come from the file. Close also
	// saves, so a test about Save itself has to check its result first.
	std::filesystem::path Reopen()
	{
		Preferences::Close();
		Preferences::Open(file);
		return file;
	}
	// Must stay above file, whose initialiser uses it: members are initialised in the order of
	// declaration.
	TempFolder folder;
	std::filesystem::path file = folder / "preferences.db";
};

/// A long text that differs in every round and key, so a torn write would show.
std::string Payload(int round, int key)
{
	std::string text = std::to_string(round) + ":" + std::to_string(key) + ":";
	while (text.size() < 3000)
		text += static_cast<char>('a' + (round + key + static_cast<int>(text.size())) % 26);
	return text;
}
} // namespace

TEST_F(PreferencesTest, ValuesByKindAndKeyAreSavedAndReadBack)
{
	ASSERT_TRUE(Preferences::Open(file));
	EXPECT_EQ(Preferences::GetInt("user.chapter", 1), 1) << "an absent key gives the default";
	EXPECT_FALSE(Preferences::HasKey("user.chapter")) << "reading creates nothing";
	Preferences::SetInt("user.chapter", 3);
	Preferences::SetFloat("Sound_BgmVolume", 0.25f);
	Preferences::SetString("10.01 Room Cleared 02", "once");
	Preferences::SetString("empty", "");
	EXPECT_EQ(Preferences::GetInt("user.chapter"), 3) << "visible before Save";
	EXPECT_EQ(Preferences::GetFloat("user.chapter", -1.0f), -1.0f) << "an int is not a float";
	EXPECT_TRUE(Preferences::HasUnsavedChanges());
	ASSERT_TRUE(Preferences::Save());
	EXPECT_FALSE(Preferences::HasUnsavedChanges());

	Reopen();
	EXPECT_EQ(Preferences::GetInt("user.chapter"), 3);
	EXPECT_FLOAT_EQ(Preferences::GetFloat("Sound_BgmVolume"), 0.25f);
	EXPECT_EQ(Preferences::GetString("10.01 Room Cleared 02"), "once");
	EXPECT_TRUE(Preferences::HasKey("empty"));

	Preferences::DeleteKey("user.chapter");
	// The key held a float until now; the new kind must replace the old entry in the file, not sit
	// beside it.
	Preferences::SetInt("Sound_BgmVolume", 7);
	Preferences::Save();
	Reopen();
	EXPECT_FALSE(Preferences::HasKey("user.chapter"));
	EXPECT_EQ(Preferences::GetInt("Sound_BgmVolume"), 7) << "a key takes the kind of its last value";

	// Clearing and setting happen before the same save, so the deletion must not swallow the value
	// set after it.
	Preferences::DeleteAll();
	Preferences::SetInt("after", 1);
	Preferences::Save();
	Reopen();
	EXPECT_FALSE(Preferences::HasKey("10.01 Room Cleared 02"));
	EXPECT_EQ(Preferences::GetInt("after"), 1);
}

TEST_F(PreferencesTest, ClosingSavesWhatWasSetWithoutSave)
{
	Preferences::Open(file);
	Preferences::SetInt("play_count", 4);
	Preferences::Close();
	Preferences::Open(file);
	EXPECT_EQ(Preferences::GetInt("play_count"), 4);
}

TEST_F(PreferencesTest, WithoutAFileValuesStayInMemoryAndSaveSaysSo)
{
	// No Open came before this, so there is nowhere to save to, and Save returns false.
	Preferences::SetInt("a", 1);
	EXPECT_EQ(Preferences::GetInt("a"), 1);
	EXPECT_FALSE(Preferences::Save());
}

TEST_F(PreferencesTest, AFileThatIsNotOursIsMovedAsideAndDefaultsStart)
{
	struct Case
	{
		const char* what;
		std::function<void(const std::filesystem::path&)> make;
	};
	const Case cases[] = {
	    {"garbage", [](const auto& path) { std::ofstream(path) << std::string(8192, '\x5A'); }},
	    {"another program's database",
	     [](const auto& path)
	     {
		     // A valid SQLite file with a foreign table: that it opens as a database is not enough
		     // for the store to take it over.
		     sqlite3* db = nullptr;
		     sqlite3_open(path.c_str(), &db);
		     sqlite3_exec(db, "CREATE TABLE scores (name TEXT); INSERT INTO scores VALUES ('kept')", nullptr, nullptr,
		                  nullptr);
		     sqlite3_close(db);
	     }},
	    // SQLite would take it for a new store, and all progress would be gone without a word.
	    {"an empty file", [](const auto& path) { std::ofstream{path}; }},
	};
	for (const Case& c : cases)
	{
		// A new folder for each case, so that the count of files set aside starts from zero.
		TempFolder place;
		const auto path = place / "preferences.db";
		c.make(path);
		// Taken before Open, to compare the moved file with it byte for byte.
		const std::string original = Storage::ReadAll(path).value();
		LogCapture log;
		ASSERT_TRUE(Preferences::Open(path)) << c.what;
		EXPECT_TRUE(log.Contains(path.string())) << log.Text();
		EXPECT_TRUE(log.Contains("moved to")) << log.Text();
		EXPECT_EQ(Preferences::GetInt("user.gold", 0), 0);
		Preferences::SetInt("user.gold", 5);
		Preferences::Close();

		int asideCount = 0;
		for (const auto& entry : std::filesystem::directory_iterator(place.Path()))
			if (const std::string name = entry.path().filename().string();
			    name.starts_with("preferences.db.bad-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
			{
				++asideCount;
				// The comparison sits inside EXPECT_TRUE so that a failure does not print
				// thousands of raw bytes.
				EXPECT_TRUE(Storage::ReadAll(entry.path()) == original) << "moved, not changed: " << c.what;
			}
		EXPECT_EQ(asideCount, 1) << c.what;
		Preferences::Open(path);
		EXPECT_EQ(Preferences::GetInt("user.gold"), 5) << "the new store works: " << c.what;
		Preferences::Close();
	}
}

TEST_F(PreferencesTest, KilledWhileSavingEveryValueIsItsOldOrItsNewOne)
{
	constexpr int kKeys = 6;
	for (int round = 0; round < 6; ++round)
	{
		// The writer saves round after round until it is killed, acknowledging a number just after
		// its Save has returned. The result is compared below with what the file holds.
		const int acknowledged = KillWhileWriting(
		    [this](const std::function<void(int)>& ack)
		    {
			    if (!Preferences::Open(file))
				    _exit(3);
			    // Goes on from the number in the file, since the rounds share it and do not start
			    // afresh.
			    for (int i = Preferences::GetInt("counter") + 1;; ++i)
			    {
				    for (int key = 0; key < kKeys; ++key)
					    Preferences::SetString("text " + std::to_string(key) + ".value", Payload(i, key));
				    Preferences::SetFloat("half.counter", static_cast<float>(i) * 0.5f);
				    Preferences::SetInt("counter", i);
				    if (!Preferences::Save())
					    _exit(4);
				    ack(i);
			    }
		    },
		    3 + round * 4);

		ASSERT_TRUE(Preferences::Open(file));
		const int counter = Preferences::GetInt("counter");
		EXPECT_GE(counter, acknowledged) << "a finished Save is durable";
		// The kill can fall between a finished Save and its acknowledgement: with 7 acknowledged,
		// the file may already hold 8, but not 9.
		EXPECT_LE(counter, acknowledged + 1);
		EXPECT_FLOAT_EQ(Preferences::GetFloat("half.counter"), static_cast<float>(counter) * 0.5f);
		// The texts must belong to the same number as the counter; a mix of two saves would show
		// in at least one key.
		for (int key = 0; key < kKeys; ++key)
			EXPECT_EQ(Preferences::GetString("text " + std::to_string(key) + ".value"), Payload(counter, key))
			    << "round " << round << " key " << key;
		// Closed before the next writer starts, so that it opens the file by itself.
		Preferences::Close();
	}
}

TEST_F(PreferencesTest, ATransactionSavesItsWritesTogetherAtItsOutermostCommit)
{
	ASSERT_TRUE(Preferences::Open(file));
	int writes = 0;
	Preferences::SetWriteHook([&writes] { ++writes; });
	// Reads the file through a separate read-only connection, past the values the store keeps in
	// memory. A key without a row gives -1.
	const auto stored = [this](const char* key)
	{
		sqlite3* db = nullptr;
		sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
		sqlite3_stmt* statement = nullptr;
		sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &statement, nullptr);
		sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
		const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
		sqlite3_finalize(statement);
		sqlite3_close(db);
		return value;
	};

	Preferences::Begin();
	Preferences::SetInt("user.gold", 400);
	EXPECT_TRUE(Preferences::Save()) << "deferred, not failed";
	Preferences::Begin();
	Preferences::SetInt("user.damageLv", 2);
	// Ends just the inner group; the outer one is still open, so this succeeds without writing.
	EXPECT_TRUE(Preferences::Commit());
	EXPECT_TRUE(Preferences::InTransaction());
	EXPECT_EQ(stored("user.gold"), -1) << "nothing is written before the outermost commit";
	EXPECT_EQ(Preferences::GetInt("user.gold"), 400) << "but every read sees the change at once";
	EXPECT_TRUE(Preferences::Commit());
	EXPECT_FALSE(Preferences::InTransaction());
	EXPECT_EQ(stored("user.gold"), 400);
	EXPECT_EQ(stored("user.damageLv"), 2);
	EXPECT_EQ(writes, 1) << "one write for the whole group";

	EXPECT_FALSE(Preferences::Commit()) << "a commit without a begin is refused";
	// The hook refers to a local variable, and Close in TearDown may still write after that
	// variable is gone.
	Preferences::SetWriteHook(nullptr);
}

TEST_F(PreferencesTest, AStoredValueBeyondTheIntRangeIsHeldAtItsEndAndReported)
{
	ASSERT_TRUE(Preferences::Open(file));
	// Opening and saving once creates the prefs table that the statements below insert into, along
	// with a good value to check at the end.
	Preferences::SetInt("user.gold", 1);
	Preferences::Close();
	sqlite3* db = nullptr;
	sqlite3_open(file.c_str(), &db);
	// 4294967298 is 2^32 + 2, which cut to 32 bits would read as 2, and -4294967296 would read as
	// 0. Both would look like ordinary values, so the limits are expected instead.
	sqlite3_exec(db,
	             "INSERT OR REPLACE INTO prefs VALUES ('user.chapter', 0, 4294967298);"
	             "INSERT OR REPLACE INTO prefs VALUES ('play_count', 0, -4294967296);"
	             "INSERT OR REPLACE INTO prefs VALUES ('win_count', 0, 'many')",
	             nullptr, nullptr, nullptr);
	sqlite3_close(db);

	LogCapture log;
	// Bad rows are logged, but they do not make the store refuse the whole file.
	ASSERT_TRUE(Preferences::Open(file));
	EXPECT_EQ(Preferences::GetInt("user.chapter"), std::numeric_limits<int>::max()) << "not its low bits, 2";
	EXPECT_EQ(Preferences::GetInt("play_count"), std::numeric_limits<int>::min());
	EXPECT_TRUE(log.Contains("'user.chapter'") && log.Contains("holds 4294967298")) << log.Text();
	EXPECT_TRUE(log.Contains("'win_count'") && log.Contains("holds no integer")) << log.Text();
	EXPECT_EQ(Preferences::GetInt("user.gold"), 1) << "the rest reads as stored";
}

TEST_F(PreferencesTest, ALinkInTheDataFolderIsNotFollowed)
{
	const std::filesystem::path outside = folder / "elsewhere" / "target.db";
	// The target's folder exists while the target does not, so opening through the link would be
	// able to create it.
	std::filesystem::create_directories(outside.parent_path());
	std::filesystem::create_symlink(outside, file);
	LogCapture log;
	EXPECT_FALSE(Preferences::Open(file));
	EXPECT_TRUE(log.Contains("symbolic link")) << log.Text();
	Preferences::SetInt("user.gold", 9);
	// Close normally saves what was set; after the refused Open it must not write through the link
	// either.
	Preferences::Close();
	EXPECT_FALSE(std::filesystem::exists(outside)) << "nothing is made where the link points";
	// The link is left in place, neither replaced by a new store nor moved aside like a foreign
	// file.
	EXPECT_TRUE(std::filesystem::is_symlink(file));
}
