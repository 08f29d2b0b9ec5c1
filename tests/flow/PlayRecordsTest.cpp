/*
 * Checks the records a device keeps between launches: session, play, win and fail counts, the
 * rooms reached, the bot flags and the typed preference values beneath them. The accessors are
 * overloaded by argument: called with a value they store it, called without one they read it.
 * Tests therefore set a starting state through them, call RecordResult or UpdateSession, and read
 * back both the records and the analytics events caught by the fixture's recorder. Two further
 * concerns are that writes reach the disk before the process dies and that full counters do not
 * overflow.
 */
#include <limits>

#include "FlowFixture.h"
#include "common/KilledWriter.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/flow/analytics/LOG.h"
#include "game/flow/analytics/VolatileData.h"
#include "game/flow/save/BoolPrefs.h"
#include "game/flow/save/FloatPrefs.h"
#include "game/flow/save/IntPrefs.h"
#include "game/flow/save/PersistentData.h"
#include "game/flow/save/StringPrefs.h"
#include "game/flow/save/UtilPrefs.h"

using Engine::AnalyticsValue;

namespace
{
class PlayRecordsTest : public FlowTest
{
};

// Takes the first parameter of a sent event as text. The event needs at least one parameter, and
// std::get throws if that parameter holds another type than a string.
std::string ValueOf(const Sent& sent)
{
	return std::get<std::string>(sent.params[0].value);
}
} // namespace

TEST_F(PlayRecordsTest, AFreshDeviceHasNoRecordsAndCountsAsAPossibleBot)
{
	EXPECT_EQ(PersistentData::SESSION_COUNT(), 0);
	EXPECT_EQ(PersistentData::PLAY_COUNT(), 0);
	EXPECT_EQ(PersistentData::WIN_COUNT() + PersistentData::FAIL_COUNT(), 0);
	EXPECT_FALSE(PersistentData::HAS_FINISHED_EVER());
	// With a session count of 0 the device is not yet in its first session; the flag turns true at
	// 1, after the first UpdateSession below.
	EXPECT_FALSE(PersistentData::FIRST_SESSION());
	EXPECT_FALSE(PersistentData::IS_FIRST_RUN());
	EXPECT_TRUE(PersistentData::IS_POSSIBLE_BOT());
	EXPECT_FALSE(PersistentData::IS_POSSIBLE_BOT_INIT());
	EXPECT_FALSE(PersistentData::CLEAR_ONESHOT());
	EXPECT_FALSE(PersistentData::FIRST_TOUCH_DONE());
	EXPECT_EQ(PersistentData::FIRST_SESSION_TIME_SECONDS(), 0.0f);
	// Asked after all the reads above, so a getter that stored its default would be caught here.
	EXPECT_FALSE(Engine::Preferences::HasKey("is_possible_bot")) << "reading creates nothing";

	PersistentData::Initialize();
	// The fallback of -1 tells a missing key from a stored 0: only a key that Initialize has
	// really written gives 0.
	for (const char* key : {"highest_room_level_clear", "last_room_number", "clear_oneshot"})
		EXPECT_EQ(Engine::Preferences::GetInt(key, -1), 0) << key << " exists at its default";
	PersistentData::UpdateSession();
	EXPECT_TRUE(PersistentData::FIRST_SESSION());
	PersistentData::UpdateSession();
	EXPECT_TRUE(PersistentData::SECOND_SESSION());
	PersistentData::PLAY_COUNT(2);
	EXPECT_TRUE(PersistentData::IS_SECOND_RUN());
}

TEST_F(PlayRecordsTest, ABooleanRecordIsTrueOnlyAtOneWhileAPreferenceValueIsTrueAtAnythingButZero)
{
	// The value 2 is what separates the two readings: the record compares with 1 and gives false,
	// while the preference classes compare with 0 and give true.
	Engine::Preferences::SetInt("clear_oneshot", 2);
	EXPECT_FALSE(PersistentData::CLEAR_ONESHOT());
	EXPECT_TRUE(BoolPrefs("clear_oneshot", false).Value());
	EXPECT_TRUE(UtilPrefs::GetBool("clear_oneshot", false));
	Engine::Preferences::SetInt("is_possible_bot", 2);
	EXPECT_FALSE(PersistentData::IS_POSSIBLE_BOT());
	// Writing through the record replaces the 2 by a plain 1, which both readings take as true.
	PersistentData::IS_POSSIBLE_BOT(true);
	EXPECT_EQ(Engine::Preferences::GetInt("is_possible_bot", -1), 1);
}

TEST_F(PlayRecordsTest, PreferenceValuesShareTheirKeyAndSaveEveryWrite)
{
	IntPrefs gold("user.gold", 0);
	// Two objects on one key with different defaults. Each answers with its own default until
	// something is stored, and after that both see the stored 300, so neither may keep a private
	// copy.
	IntPrefs sameGold("user.gold", 5);
	EXPECT_EQ(static_cast<int>(sameGold), 5) << "nothing stored: the default";
	gold.SetValue(300);
	EXPECT_EQ(static_cast<int>(sameGold), 300);
	// No save is called in between: SetValue itself must have left nothing pending.
	EXPECT_FALSE(Engine::Preferences::HasUnsavedChanges());

	BoolPrefs mute("Sound_BgmMute", true);
	EXPECT_TRUE(mute.Value());
	mute.SetValue(false);
	// A boolean is stored as the integer 0 or 1, which is why it can be read back with GetInt.
	EXPECT_EQ(Engine::Preferences::GetInt("Sound_BgmMute", -1), 0);
	FloatPrefs volume("Sound_BgmVolume", 1.0f);
	volume.SetValue(0.25f);
	EXPECT_EQ(volume.Value(), 0.25f);
	StringPrefs name("user.name", "hero");
	EXPECT_EQ(name.Value(), "hero");
	name.SetValue("Korvo");
	EXPECT_EQ(StringPrefs("user.name", "").Value(), "Korvo");
	EXPECT_EQ(name.Name(), "user.name");
	EXPECT_FALSE(Engine::Preferences::HasUnsavedChanges());
}

TEST_F(PlayRecordsTest, AWinInTheFirstGameRecordsTheClearAndResetsTheRoomTried)
{
	// A play count of 1 marks the device's first game, the condition for CLEAR_ONESHOT to be set
	// by the win below.
	PersistentData::PLAY_COUNT(1);
	PersistentData::HIGHEST_ROOM_LEVEL_TRY(9);
	Recorder& recorder = Record();
	PersistentData::RecordResult(true, 9, 1);
	EXPECT_EQ(PersistentData::LAST_ROOM_NUMBER(), 9);
	EXPECT_EQ(PersistentData::HIGHEST_ROOM_LEVEL_CLEAR(), 9);
	EXPECT_TRUE(PersistentData::CLEAR_ONESHOT());
	EXPECT_EQ(PersistentData::WIN_COUNT(), 1);
	EXPECT_EQ(PersistentData::FAIL_COUNT(), 0);
	EXPECT_EQ(PersistentData::HIGHEST_ROOM_LEVEL_TRY(), 1);
	// The order matters too: progress is reported before the total.
	ASSERT_EQ(recorder.Names(), (std::vector<std::string>{"PLAYER_PROGRESSION", "TOTAL_COUNT_CLEAR"}));
	// The room and the number given after it are joined with two digits each, the room last: room
	// 9 with 1 gives "01-09", and room 7 with 2 gives "02-07" in the loss test.
	EXPECT_EQ(ValueOf(recorder.entries[0]), "01-09");
	EXPECT_EQ(ValueOf(recorder.entries[1]), "1");
	EXPECT_EQ(LOG::IS_BOOSTER_EARNED(), "Booster Earned") << "the next game's events";
}

TEST_F(PlayRecordsTest, ALossCountsAFailAndRaisesTheHighestClearOnlyAboveTheBest)
{
	PersistentData::PLAY_COUNT(2);
	PersistentData::HIGHEST_ROOM_LEVEL_CLEAR(5);
	PersistentData::HIGHEST_ROOM_LEVEL_TRY(6);
	Recorder& recorder = Record();

	// Room 3 lies below the best of 5, so the best stays and no PLAYER_PROGRESSION is sent; the
	// fail count is the only event.
	PersistentData::RecordResult(false, 3, 2);
	EXPECT_EQ(PersistentData::LAST_ROOM_NUMBER(), 3);
	EXPECT_EQ(PersistentData::HIGHEST_ROOM_LEVEL_CLEAR(), 5) << "never lowered";
	EXPECT_EQ(PersistentData::FAIL_COUNT(), 1);
	EXPECT_EQ(PersistentData::HIGHEST_ROOM_LEVEL_TRY(), 6) << "a loss leaves the room tried alone";
	ASSERT_EQ(recorder.Names(), (std::vector<std::string>{"TOTAL_COUNT_FAIL"}));
	EXPECT_EQ(ValueOf(recorder.entries[0]), "1");

	// Drops the first loss's event so that the names below belong to the second loss alone. Room 7
	// beats the best of 5, so this time progress is reported as well.
	recorder.entries.clear();
	PersistentData::RecordResult(false, 7, 2);
	EXPECT_EQ(PersistentData::HIGHEST_ROOM_LEVEL_CLEAR(), 7) << "the room reached counts, on a loss too";
	EXPECT_FALSE(PersistentData::CLEAR_ONESHOT());
	EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"PLAYER_PROGRESSION", "TOTAL_COUNT_FAIL"}));
	EXPECT_EQ(ValueOf(recorder.entries[0]), "02-07");
	EXPECT_EQ(ValueOf(recorder.entries[1]), "2");

	// Room 8 is a new best and the game is won, yet the play count is 2, so the one-shot flag must
	// stay false.
	PersistentData::RecordResult(true, 8, 2);
	EXPECT_FALSE(PersistentData::CLEAR_ONESHOT()) << "only a win in the device's first game";
	EXPECT_EQ(PersistentData::WIN_COUNT(), 1);
}

TEST_F(PlayRecordsTest, RecordsSurviveTheProcessBeingKilledRightAfterTheyAreWritten)
{
	// The store is closed before the writing process opens the same file and opened again
	// afterwards, so the checks read what reached the disk and not values still held in memory.
	Engine::Preferences::Close();
	KillWhileWriting(
	    [this](const std::function<void(int)>& ack)
	    {
		    // _exit ends the process at once, without the clean-up that a normal return would run
		    // in it.
		    if (!Engine::Preferences::Open(folder / "preferences.db"))
			    _exit(3);
		    PersistentData::UpdateSession();
		    PersistentData::PLAY_COUNT(1);
		    PersistentData::IS_POSSIBLE_BOT_INIT(true);
		    PersistentData::RecordResult(false, 4, 1);
		    // Acknowledged only after the last record is written, and with no explicit save or
		    // close before it: each write has to be durable by itself.
		    ack(1);
	    },
	    1);

	ASSERT_TRUE(Engine::Preferences::Open(folder / "preferences.db"));
	EXPECT_EQ(PersistentData::SESSION_COUNT(), 1);
	EXPECT_EQ(PersistentData::PLAY_COUNT(), 1);
	EXPECT_TRUE(PersistentData::IS_POSSIBLE_BOT_INIT()) << "or the next launch reports a new installation";
	EXPECT_EQ(PersistentData::FAIL_COUNT(), 1);
	EXPECT_EQ(PersistentData::LAST_ROOM_NUMBER(), 4);
}

TEST_F(PlayRecordsTest, TheFunnelClockStartsAtTheTitleAndIgnoresTheTimeScale)
{
	// Moves the clock off zero first, so that a start stamp of 3.0 can only come from reading the
	// clock in Initialize.
	Engine::Time::AddBackgroundTime(3.0);
	VolatileData::Initialize();
	EXPECT_EQ(VolatileData::LOG_START_TIMESTAMP(), 3.0);
	Engine::Time::SetTimeScale(0.0f);
	// Sixty headless frames come to one second. With the time scale at 0 the game time would not
	// move, so the second measured here must be unscaled.
	Frames(60);
	EXPECT_NEAR(VolatileData::LogStartTimespan(), 1.0f, 1e-4f);
	// Sets the mark that LogTimespan measures from, so the span is exactly 0 when asked in the
	// same frame.
	VolatileData::UpdateLogTimestamp();
	EXPECT_EQ(VolatileData::LogTimespan(), 0.0f);
	// The scale is global to the engine, so it is put back.
	Engine::Time::SetTimeScale(1.0f);
}

TEST_F(PlayRecordsTest, CountsAtTheirLargestValueStayThereInsteadOfWrapping)
{
	constexpr int kMax = std::numeric_limits<int>::max();
	// Each count starts at the largest int, where one more plain increment would overflow; signed
	// overflow is undefined in C++, so the code has to stop counting before it adds.
	PersistentData::SESSION_COUNT(kMax);
	PersistentData::WIN_COUNT(kMax);
	PersistentData::FAIL_COUNT(kMax);
	PersistentData::UpdateSession();
	PersistentData::RecordResult(true, 3, 1);
	PersistentData::RecordResult(false, 3, 1);
	EXPECT_EQ(PersistentData::SESSION_COUNT(), kMax);
	EXPECT_EQ(PersistentData::WIN_COUNT(), kMax);
	EXPECT_EQ(PersistentData::FAIL_COUNT(), kMax);
	// Wins and fails are both at the largest int here, so a plain int sum of the two would
	// overflow.
	EXPECT_TRUE(PersistentData::HAS_FINISHED_EVER()) << "two full counts do not add up to a negative one";
	for (const char* level : {"user.damageLv", "user.atkItvLv", "user.healthLv"})
		UtilPrefs::SetInt(level, kMax);
	// Three levels at the largest int are added, and the sum must stop at that value as well.
	EXPECT_EQ(LOG::BOOSTER_LEVEL_SUM(), kMax);
}
