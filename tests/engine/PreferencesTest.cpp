#include <csignal>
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
class PreferencesTest : public ::testing::Test
{
protected:
	void TearDown() override { Preferences::Close(); }
	std::filesystem::path Reopen()
	{
		Preferences::Close();
		Preferences::Open(file);
		return file;
	}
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
	Preferences::SetInt("Sound_BgmVolume", 7);
	Preferences::Save();
	Reopen();
	EXPECT_FALSE(Preferences::HasKey("user.chapter"));
	EXPECT_EQ(Preferences::GetInt("Sound_BgmVolume"), 7) << "a key takes the kind of its last value";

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
		     sqlite3* db = nullptr;
		     sqlite3_open(path.c_str(), &db);
		     sqlite3_exec(db, "CREATE TABLE scores (name TEXT); INSERT INTO scores VALUES ('kept')", nullptr, nullptr,
		                  nullptr);
		     sqlite3_close(db);
	     }},
	};
	for (const Case& c : cases)
	{
		TempFolder place;
		const auto path = place / "preferences.db";
		c.make(path);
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
		const int acknowledged = KillWhileWriting(
		    [this](const std::function<void(int)>& ack) {
			    if (!Preferences::Open(file))
				    _exit(3);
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
		EXPECT_LE(counter, acknowledged + 1);
		EXPECT_FLOAT_EQ(Preferences::GetFloat("half.counter"), static_cast<float>(counter) * 0.5f);
		for (int key = 0; key < kKeys; ++key)
			EXPECT_EQ(Preferences::GetString("text " + std::to_string(key) + ".value"), Payload(counter, key))
			    << "round " << round << " key " << key;
		Preferences::Close();
	}
}
