/*
 * Keeps the play records by passing each getter and setter straight to UtilPrefs under a fixed
 * key. Answers such as first session or first run are not stored but derived from the counts when
 * asked. RecordResult ties the records together at the end of a game and reports them as analytics
 * properties; it needs the play count to be still that of the finished game.
 */
#include "game/flow/save/PersistentData.h"

#include <cstdint>

#include "engine/math/Mathf.h"
#include "game/flow/analytics/USER_PROPERTY.h"
#include "game/flow/save/UtilPrefs.h"

namespace
{
// These strings are the stored names: after renaming one, the value saved on a device is no longer
// found and the record starts again from its default.
constexpr const char* kSessionTime = "session_time";
constexpr const char* kPlayTime = "play_time";
constexpr const char* kSessionCount = "session_count";
constexpr const char* kPlayCount = "play_count";
constexpr const char* kWinCount = "win_count";
constexpr const char* kFailCount = "fail_count";
constexpr const char* kHighestRoomLevelTry = "highest_room_level_try";
constexpr const char* kHighestRoomLevelClear = "highest_room_level_clear";
constexpr const char* kHighestIngameLevel = "highest_ingame_level";
constexpr const char* kLastRoomNumber = "last_room_number";
constexpr const char* kClearOneshot = "clear_oneshot";
constexpr const char* kDidFirstTouch = "did_first_touch";
constexpr const char* kIsPossibleBot = "is_possible_bot";
constexpr const char* kIsPossibleBotInit = "is_possible_bot_init";

/// A boolean record: true only when the stored integer is exactly 1.
bool ReadFlag(const char* key, bool defaultValue)
{
	// The default travels as 1 or 0 and meets the same test as a stored value. A stored 2 reads
	// false here, though BoolPrefs would read it as true.
	return UtilPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
} // namespace

bool PersistentData::FIRST_SESSION()
{
	// An exact match, so with a count of 0, before the first UpdateSession, this is neither the
	// first nor the second session.
	return SESSION_COUNT() == 1;
}

bool PersistentData::SECOND_SESSION()
{
	return SESSION_COUNT() == 2;
}

float PersistentData::FIRST_SESSION_TIME_SECONDS()
{
	return UtilPrefs::GetFloat(kSessionTime, 0.0f);
}

void PersistentData::FIRST_SESSION_TIME_SECONDS(float seconds)
{
	UtilPrefs::SetFloat(kSessionTime, seconds);
}

float PersistentData::FIRST_PLAY_TIME_SECONDS()
{
	return UtilPrefs::GetFloat(kPlayTime, 0.0f);
}

void PersistentData::FIRST_PLAY_TIME_SECONDS(float seconds)
{
	UtilPrefs::SetFloat(kPlayTime, seconds);
}

int PersistentData::SESSION_COUNT()
{
	return UtilPrefs::GetInt(kSessionCount, 0);
}

void PersistentData::SESSION_COUNT(int count)
{
	UtilPrefs::SetInt(kSessionCount, count);
}

int PersistentData::PLAY_COUNT()
{
	return UtilPrefs::GetInt(kPlayCount, 0);
}

void PersistentData::PLAY_COUNT(int count)
{
	UtilPrefs::SetInt(kPlayCount, count);
}

bool PersistentData::IS_FIRST_RUN()
{
	// RecordResult asks this after the game has ended, so the count must not be raised for the
	// next game before the result is recorded.
	return PLAY_COUNT() == 1;
}

bool PersistentData::IS_SECOND_RUN()
{
	return PLAY_COUNT() == 2;
}

int PersistentData::WIN_COUNT()
{
	return UtilPrefs::GetInt(kWinCount, 0);
}

void PersistentData::WIN_COUNT(int count)
{
	UtilPrefs::SetInt(kWinCount, count);
}

int PersistentData::FAIL_COUNT()
{
	return UtilPrefs::GetInt(kFailCount, 0);
}

void PersistentData::FAIL_COUNT(int count)
{
	UtilPrefs::SetInt(kFailCount, count);
}

bool PersistentData::HAS_FINISHED_EVER()
{
	// In 64 bits: two counts near the int limit must not overflow into "never finished".
	return static_cast<int64_t>(WIN_COUNT()) + FAIL_COUNT() > 0;
}

int PersistentData::HIGHEST_ROOM_LEVEL_TRY()
{
	return UtilPrefs::GetInt(kHighestRoomLevelTry, 0);
}

void PersistentData::HIGHEST_ROOM_LEVEL_TRY(int level)
{
	UtilPrefs::SetInt(kHighestRoomLevelTry, level);
}

int PersistentData::HIGHEST_ROOM_LEVEL_CLEAR()
{
	return UtilPrefs::GetInt(kHighestRoomLevelClear, 0);
}

// Stores the level as given, even a lower one; what keeps the record from falling is the
// comparison in RecordResult.
void PersistentData::HIGHEST_ROOM_LEVEL_CLEAR(int level)
{
	UtilPrefs::SetInt(kHighestRoomLevelClear, level);
}

int PersistentData::HIGHEST_INGAME_LEVEL()
{
	return UtilPrefs::GetInt(kHighestIngameLevel, 0);
}

void PersistentData::HIGHEST_INGAME_LEVEL(int level)
{
	UtilPrefs::SetInt(kHighestIngameLevel, level);
}

int PersistentData::LAST_ROOM_NUMBER()
{
	return UtilPrefs::GetInt(kLastRoomNumber, 0);
}

void PersistentData::LAST_ROOM_NUMBER(int level)
{
	UtilPrefs::SetInt(kLastRoomNumber, level);
}

bool PersistentData::CLEAR_ONESHOT()
{
	return ReadFlag(kClearOneshot, false);
}

void PersistentData::CLEAR_ONESHOT(bool cleared)
{
	UtilPrefs::SetBool(kClearOneshot, cleared);
}

bool PersistentData::FIRST_TOUCH_DONE()
{
	return ReadFlag(kDidFirstTouch, false);
}

void PersistentData::FIRST_TOUCH_DONE(bool done)
{
	UtilPrefs::SetBool(kDidFirstTouch, done);
}

bool PersistentData::IS_POSSIBLE_BOT()
{
	// The one flag here that defaults to true: a device without the key counts as a possible bot
	// until false is stored.
	return ReadFlag(kIsPossibleBot, true);
}

void PersistentData::IS_POSSIBLE_BOT(bool possible)
{
	UtilPrefs::SetBool(kIsPossibleBot, possible);
}

bool PersistentData::IS_POSSIBLE_BOT_INIT()
{
	return ReadFlag(kIsPossibleBotInit, false);
}

void PersistentData::IS_POSSIBLE_BOT_INIT(bool done)
{
	UtilPrefs::SetBool(kIsPossibleBotInit, done);
}

void PersistentData::Initialize()
{
	// Writing back what was just read keeps an existing level, and creates a missing key with the
	// getter's default.
	HIGHEST_ROOM_LEVEL_CLEAR(HIGHEST_ROOM_LEVEL_CLEAR());
	LAST_ROOM_NUMBER(LAST_ROOM_NUMBER());
	CLEAR_ONESHOT(CLEAR_ONESHOT());
}

void PersistentData::UpdateSession()
{
	// Saturating, so that a count at the int limit stays there; a plain addition would overflow,
	// which is undefined for a signed int.
	SESSION_COUNT(Engine::Mathf::SaturatingAdd(SESSION_COUNT(), 1));
}

void PersistentData::RecordResult(bool cleared, int roomLevel, int chapter)
{
	// Overwritten by each result, so unlike the highest level this one can go down.
	LAST_ROOM_NUMBER(roomLevel);
	// Only a strictly higher level counts: with 7 stored, a result of 7 or 5 changes neither the
	// record nor the progression property.
	if (roomLevel > HIGHEST_ROOM_LEVEL_CLEAR())
	{
		HIGHEST_ROOM_LEVEL_CLEAR(roomLevel);
		// With nothing stored the record reads 0, so a first game won at level 1 or above passes
		// the outer test and sets the flag.
		if (IS_FIRST_RUN() && cleared)
			CLEAR_ONESHOT(true);
		// Read after the write above, so the property carries the new record.
		USER_PROPERTY::PLAYER_PROGRESSION(chapter, HIGHEST_ROOM_LEVEL_CLEAR());
	}
	if (cleared)
	{
		// Counted before the property is sent, so the total includes this game: with 4 wins
		// stored, 5 is reported.
		WIN_COUNT(Engine::Mathf::SaturatingAdd(WIN_COUNT(), 1));
		USER_PROPERTY::TOTAL_COUNT_CLEAR(WIN_COUNT());
		HIGHEST_ROOM_LEVEL_TRY(1);
	}
	else
	{
		// A loss leaves the highest room tried as it was; only the count and its property change
		// here.
		FAIL_COUNT(Engine::Mathf::SaturatingAdd(FAIL_COUNT(), 1));
		USER_PROPERTY::TOTAL_COUNT_FAIL(FAIL_COUNT());
	}
}
