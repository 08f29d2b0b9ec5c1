/*
 * Builds the analytics events and supplies the values their callers pass in. An event method fills
 * a LogEventData in a fixed order and hands it to LogEventSystem, using the Pair helpers for
 * numbers sent as integer and text. The getters read stored preferences, except for hero level and
 * room number, which come from functions installed through SetRunValueSources. The event methods
 * don't call the getters themselves: they send what they are given.
 */
#include "game/flow/analytics/LOG.h"

#include "Korvo/DB/BaseTableAbilityData.h"
#include "engine/math/Mathf.h"
#include "engine/platform/AnalyticsClient.h"
#include "game/flow/analytics/LogEventData.h"
#include "game/flow/analytics/LogEventSystem.h"
#include "game/flow/analytics/LogText.h"
#include "game/flow/save/PersistentData.h"
#include "game/flow/save/UtilPrefs.h"

namespace
{
// The analytics client's own name for an event's value, used for the fb_value arguments.
const std::string kValue(Engine::AnalyticsClient::kParameterValue);

/// NAME as an integer, then NAME + "_STRING" as its text.
LogEventData& Pair(LogEventData& event, const std::string& name, int value, const std::string& text)
{
	// Returns the same event, so that callers can chain further parameters after the pair.
	return event.Parameter(name, value).Parameter(name + "_STRING", text);
}

// A pair with a two-digit text: 7 goes out as 7 and "07".
LogEventData& Pair00(LogEventData& event, const std::string& name, int value)
{
	return Pair(event, name, value, LOG::STRING_00(value));
}

// A pair with a four-digit text, used for times: 95 goes out as 95 and "0095".
LogEventData& Pair0000(LogEventData& event, const std::string& name, int value)
{
	return Pair(event, name, value, LOG::STRING_0000(value));
}

/// The chapter, room and hero level, each as an integer and its text; most events carry them.
LogEventData& Place(LogEventData& event, int chapter, int room, int level)
{
	// The order is chapter, room, level. Events that send the level first write their pairs out
	// themselves.
	Pair00(event, "CURRENT_CHAPTER_NUMBER", chapter);
	Pair00(event, "CURRENT_ROOM_NUMBER", room);
	return Pair00(event, "PLAYER_CURRENT_LEVEL", level);
}

// Calling an empty std::function throws, so a source that was never set reads as 0 instead.
int Read(const std::function<int()>& source)
{
	return source ? source() : 0;
}
} // namespace

bool LOG::IS_FIRST_SESSION()
{
	return PersistentData::SESSION_COUNT() == 1;
}

bool LOG::IS_FIRST_RUN()
{
	// The count must already include the current game, as StartGame makes it do; before the first
	// start it does not match.
	return PersistentData::PLAY_COUNT() == 1;
}

int LOG::PLAYER_CURRENT_LEVEL()
{
	return Read(s_playerCurrentLevel);
}

int LOG::CURRENT_ROOM_NUMBER()
{
	return Read(s_currentRoomNumber);
}

int LOG::CURRENT_CHAPTER_NUMBER()
{
	// Without a stored chapter the answer is 1, the first chapter, whereas the upgrade levels
	// below start from 0.
	return UtilPrefs::GetInt("user.chapter", 1);
}

int LOG::BOOSTER_LEVEL_1()
{
	// An upgrade never bought has no stored value and reads as level 0.
	return UtilPrefs::GetInt("user.damageLv", 0);
}

int LOG::BOOSTER_LEVEL_2()
{
	return UtilPrefs::GetInt("user.atkItvLv", 0);
}

int LOG::BOOSTER_LEVEL_3()
{
	return UtilPrefs::GetInt("user.healthLv", 0);
}

int LOG::BOOSTER_LEVEL_SUM()
{
	using Engine::Mathf::SaturatingAdd;
	// Both additions saturate, so extreme stored levels stop at the integer limit instead of
	// overflowing, which is undefined for signed numbers. Ordinary levels such as 2, 3 and 1 give
	// 6.
	return SaturatingAdd(SaturatingAdd(BOOSTER_LEVEL_1(), BOOSTER_LEVEL_2()), BOOSTER_LEVEL_3());
}

std::string LOG::IS_BOOSTER_EARNED()
{
	// Depends on whether a game was ever finished, not on whether an upgrade was bought.
	return std::string(PersistentData::HAS_FINISHED_EVER() ? BOOSTER_EARNED : NOT_APPLYED);
}

void LOG::SetRunValueSources(std::function<int()> playerCurrentLevel, std::function<int()> currentRoomNumber)
{
	// The functions stay in static storage until replaced, so what they capture must remain valid
	// that long. Passing empty ones makes both values read 0 again.
	s_playerCurrentLevel = std::move(playerCurrentLevel);
	s_currentRoomNumber = std::move(currentRoomNumber);
}

std::string LOG::STRING(int i)
{
	// Plain digits without padding, for texts that go out without a matching integer.
	return std::to_string(i);
}

std::string LOG::STRING_00(int i)
{
	// Pads to two digits, so 3 becomes "03" and such texts sort in number order up to 99.
	return LogText::Padded(i, 2);
}

std::string LOG::STRING_0000(int i)
{
	return LogText::Padded(i, 4);
}

std::string LOG::STRING_G05_C15(int i)
{
	// Integer division drops the remainder: 13 / 5 * 5 is 10 and gives "10", while 17 snaps to 15
	// and gives "15+". Grouping keeps the number of distinct texts small.
	const int snapped = i / 5 * 5;
	return snapped < 15 ? std::to_string(snapped) : "15+";
}

std::string LOG::ITEM_CATEGORY(const Korvo::Table::BaseTableAbilityData* ability)
{
	// The null check comes first in both tests, so a missing ability falls through to "UNKNOWN",
	// as does a type other than these two.
	if (ability && ability->type() == AbilityType::Stats)
		return "Stat";
	if (ability && ability->type() == AbilityType::Skill)
		return "Skill";
	return "UNKNOWN";
}

void LOG::PLAY_STARTED(bool IS_FIRST_RUN, int CURRENT_CHAPTER_NUMBER, int LAST_ROOM_NUMBER)
{
	LogEventData event("PLAY_STARTED");
	// Inside the event methods such names mean the parameters, which hide the getters of the same
	// name. The event therefore carries the caller's values, even if the stored ones have changed
	// since.
	event.Parameter("IS_FIRST_RUN", IS_FIRST_RUN);
	Pair00(event, "CURRENT_CHAPTER_NUMBER", CURRENT_CHAPTER_NUMBER);
	Pair00(event, "LAST_ROOM_NUMBER", LAST_ROOM_NUMBER);
	LogEventSystem::SendEvent(event);
}

void LOG::SECOND_PLAY_STARTED(bool IS_FIRST_SESSION, bool IS_CLEARED, int CURRENT_CHAPTER_NUMBER, int LAST_ROOM_NUMBER)
{
	LogEventData event("SECOND_PLAY_STARTED");
	// Says whether the second game still falls in the first session and whether the caller's
	// cleared flag was set; the chapter and last room follow as in PLAY_STARTED.
	event.Parameter("IS_FIRST_SESSION", IS_FIRST_SESSION).Parameter("IS_CLEARED", IS_CLEARED);
	Pair00(event, "CURRENT_CHAPTER_NUMBER", CURRENT_CHAPTER_NUMBER);
	Pair00(event, "LAST_ROOM_NUMBER", LAST_ROOM_NUMBER);
	LogEventSystem::SendEvent(event);
}

void LOG::FTUE_FUNNEL(std::string_view STEP, float TIME_SINCE_LAST_STEP, float TIME_SINCE_LAUNCH)
{
	LogEventData event("FTUE_FUNNEL");
	// The step text is also the preference key that FTUE uses, so renaming a step changes both the
	// report and its stored state. The times are widened to double, the floating-point kind an
	// event parameter can hold.
	event.Parameter("STEP", STEP)
	    .Parameter("TIME_SINCE_LAST_STEP", static_cast<double>(TIME_SINCE_LAST_STEP))
	    .Parameter("TIME_SINCE_LAUNCH", static_cast<double>(TIME_SINCE_LAUNCH));
	LogEventSystem::SendEvent(event);
}

void LOG::PLAY_ENDED(float fb_value, bool IS_CLEARED, bool IS_FIRST_RUN, int PLAYER_CURRENT_LEVEL,
                     int CURRENT_CHAPTER_NUMBER, int CURRENT_ROOM_NUMBER, int PLAY_TIME_IN_10_SECONDS,
                     std::string_view RETRY_BOOSTER_TYPE, float TOTAL_DAMAGE_TAKEN, int BOOSTER_LEVEL_SUM)
{
	LogEventData event("PLAY_ENDED");
	// The value goes first, under the client's value name, followed by the flags that split
	// finished games into groups.
	event.Parameter(kValue, static_cast<double>(fb_value))
	    .Parameter("IS_CLEARED", IS_CLEARED)
	    .Parameter("IS_FIRST_RUN", IS_FIRST_RUN);
	Pair00(event, "PLAYER_CURRENT_LEVEL", PLAYER_CURRENT_LEVEL);
	Pair00(event, "CURRENT_CHAPTER_NUMBER", CURRENT_CHAPTER_NUMBER);
	Pair00(event, "CURRENT_ROOM_NUMBER", CURRENT_ROOM_NUMBER);
	// Sent as passed: nothing here divides by ten, so the caller must already have turned seconds
	// into ten-second units.
	Pair00(event, "PLAY_TIME_IN_10_SECONDS", PLAY_TIME_IN_10_SECONDS);
	event.Parameter("RETRY_BOOSTER_TYPE", RETRY_BOOSTER_TYPE)
	    .Parameter("TOTAL_DAMAGE_TAKEN", static_cast<double>(TOTAL_DAMAGE_TAKEN));
	Pair00(event, "BOOSTER_LEVEL_SUM", BOOSTER_LEVEL_SUM);
	LogEventSystem::SendEvent(event);
}

void LOG::PLAYER_REROLL(int CURRENT_CHAPTER_NUMBER, int CURRENT_ROOM_NUMBER, int PLAYER_CURRENT_LEVEL,
                        int COUNT_REROLL_STRING)
{
	LogEventData event("PLAYER_REROLL");
	// Place returns the event, which lets the reroll count follow in the same chain. The count
	// goes out as text alone, without an integer beside it.
	Place(event, CURRENT_CHAPTER_NUMBER, CURRENT_ROOM_NUMBER, PLAYER_CURRENT_LEVEL)
	    .Parameter("COUNT_REROLL_STRING", STRING(COUNT_REROLL_STRING));
	LogEventSystem::SendEvent(event);
}

void LOG::PLAYER_LEVELED_UP(int PLAYER_CURRENT_LEVEL, int CURRENT_CHAPTER_NUMBER, int CURRENT_ROOM_NUMBER,
                            std::string_view ITEM_SELECTED_CATEGOTY, std::string_view ITEM_SELECTED_TYPE,
                            int ITEM_SELECTED_LEVEL, int ITEM_SELECTED_POSITION, int ITEM_SELECTABLE_COUNT,
                            std::string_view RETRY_BOOSTER_TYPE, float TIME_SPENT_ITEM_SELECT)
{
	LogEventData event("PLAYER_LEVELED_UP");
	// The level leads here, so the three pairs are written out instead of using Place, which puts
	// it last.
	Pair00(event, "PLAYER_CURRENT_LEVEL", PLAYER_CURRENT_LEVEL);
	Pair00(event, "CURRENT_CHAPTER_NUMBER", CURRENT_CHAPTER_NUMBER);
	Pair00(event, "CURRENT_ROOM_NUMBER", CURRENT_ROOM_NUMBER);
	event.Parameter("ITEM_SELECTED_CATEGOTY", ITEM_SELECTED_CATEGOTY)
	    .Parameter("ITEM_SELECTED_TYPE", ITEM_SELECTED_TYPE);
	Pair00(event, "ITEM_SELECTED_LEVEL", ITEM_SELECTED_LEVEL);
	// Position and selectable count are sent as unpadded text alone, unlike the item level above,
	// which gets a pair.
	event.Parameter("ITEM_SELECTED_POSITION", STRING(ITEM_SELECTED_POSITION))
	    .Parameter("ITEM_SELECTABLE_COUNT", STRING(ITEM_SELECTABLE_COUNT))
	    .Parameter("RETRY_BOOSTER_TYPE", RETRY_BOOSTER_TYPE)
	    .Parameter("TIME_SPENT_ITEM_SELECT", static_cast<double>(TIME_SPENT_ITEM_SELECT));
	LogEventSystem::SendEvent(event);
}

void LOG::FIRST_USER_INTERACTION(bool IS_FIRST_SESSION)
{
	// This overload has no value parameter; it serves a first touch made after the first session,
	// when no session time is recorded.
	LogEventSystem::SendEvent(LogEventData("FIRST_USER_INTERACTION").Parameter("IS_FIRST_SESSION", IS_FIRST_SESSION));
}

void LOG::FIRST_USER_INTERACTION(float fb_value, bool IS_FIRST_SESSION)
{
	LogEventData event("FIRST_USER_INTERACTION");
	// The overload for the first session: the value is the screen time in seconds that
	// AnalyticsManager has just stored.
	event.Parameter(kValue, static_cast<double>(fb_value)).Parameter("IS_FIRST_SESSION", IS_FIRST_SESSION);
	LogEventSystem::SendEvent(event);
}

void LOG::ROOM_KILLED_ALL(bool IS_FIRST_SESSION, bool IS_FIRST_RUN, int CURRENT_CHAPTER_NUMBER, int CURRENT_ROOM_NUMBER,
                          int PLAYER_CURRENT_LEVEL)
{
	LogEventData event("ROOM_KILLED_ALL");
	// Session and run are separate flags, since one session can hold several runs and the first
	// run may come in a later session.
	event.Parameter("IS_FIRST_SESSION", IS_FIRST_SESSION).Parameter("IS_FIRST_RUN", IS_FIRST_RUN);
	Place(event, CURRENT_CHAPTER_NUMBER, CURRENT_ROOM_NUMBER, PLAYER_CURRENT_LEVEL);
	LogEventSystem::SendEvent(event);
}

void LOG::ROOM_CLEARED(float fb_value, bool IS_FIRST_SESSION, bool IS_FIRST_RUN, int CURRENT_CHAPTER_NUMBER,
                       int CURRENT_ROOM_NUMBER, int PLAYER_CURRENT_LEVEL, int PLAY_TIME, int GATE_TIME_RANGE_STRING,
                       std::string_view RETRY_BOOSTER_TYPE, float TOTAL_DAMAGE_TAKEN,
                       std::string_view TOTAL_DAMAGE_TAKEN_RATIO_MAX_HP)
{
	LogEventData event("ROOM_CLEARED");
	event.Parameter(kValue, static_cast<double>(fb_value))
	    .Parameter("IS_FIRST_SESSION", IS_FIRST_SESSION)
	    .Parameter("IS_FIRST_RUN", IS_FIRST_RUN);
	Place(event, CURRENT_CHAPTER_NUMBER, CURRENT_ROOM_NUMBER, PLAYER_CURRENT_LEVEL);
	// Play time gets four digits, so 75 seconds is sent as 75 and "0075".
	Pair0000(event, "PLAY_TIME", PLAY_TIME);
	// The argument is a plain number despite its name and becomes a range text here: 7 is sent as
	// "5" and 20 as "15+".
	event.Parameter("GATE_TIME_RANGE_STRING", STRING_G05_C15(GATE_TIME_RANGE_STRING))
	    .Parameter("RETRY_BOOSTER_TYPE", RETRY_BOOSTER_TYPE)
	    .Parameter("TOTAL_DAMAGE_TAKEN", static_cast<double>(TOTAL_DAMAGE_TAKEN))
	    .Parameter("TOTAL_DAMAGE_TAKEN_RATIO_MAX_HP", TOTAL_DAMAGE_TAKEN_RATIO_MAX_HP);
	LogEventSystem::SendEvent(event);
}

void LOG::PLAYER_ACTIVE_ABILITY_EARNED(std::string_view ITEM_SELECTED_TYPE, int ITEM_SELECTED_LEVEL,
                                       int ITEM_SELECTED_POSITION, int ITEM_SELECTABLE_COUNT, bool IS_FIRST_SESSION,
                                       bool IS_FIRST_RUN, int CURRENT_CHAPTER_NUMBER, int CURRENT_ROOM_NUMBER,
                                       int PLAYER_CURRENT_LEVEL, float TIME_SPENT_ITEM_SELECT)
{
	LogEventData event("PLAYER_ACTIVE_ABILITY_EARNED");
	event.Parameter("ITEM_SELECTED_TYPE", ITEM_SELECTED_TYPE);
	// Uses Pair directly to keep the text unpadded: level 3 is "3" here but "03" in
	// PLAYER_LEVELED_UP, which matters when the two events are compared.
	Pair(event, "ITEM_SELECTED_LEVEL", ITEM_SELECTED_LEVEL, STRING(ITEM_SELECTED_LEVEL));
	event.Parameter("ITEM_SELECTED_POSITION", STRING(ITEM_SELECTED_POSITION))
	    .Parameter("ITEM_SELECTABLE_COUNT", STRING(ITEM_SELECTABLE_COUNT))
	    .Parameter("IS_FIRST_SESSION", IS_FIRST_SESSION)
	    .Parameter("IS_FIRST_RUN", IS_FIRST_RUN);
	// The place values come after the item and flags, and the selection time closes the event.
	Place(event, CURRENT_CHAPTER_NUMBER, CURRENT_ROOM_NUMBER, PLAYER_CURRENT_LEVEL)
	    .Parameter("TIME_SPENT_ITEM_SELECT", static_cast<double>(TIME_SPENT_ITEM_SELECT));
	LogEventSystem::SendEvent(event);
}

void LOG::FIRST_PLAY_TIME(float fb_value, int CURRENT_CHAPTER_NUMBER, int CURRENT_ROOM_NUMBER, int PLAYER_CURRENT_LEVEL,
                          int PLAY_TIME)
{
	LogEventData event("FIRST_PLAY_TIME");
	// The value and PLAY_TIME are separate arguments; nothing here derives one from the other or
	// checks that they agree.
	event.Parameter(kValue, static_cast<double>(fb_value));
	Place(event, CURRENT_CHAPTER_NUMBER, CURRENT_ROOM_NUMBER, PLAYER_CURRENT_LEVEL);
	Pair0000(event, "PLAY_TIME", PLAY_TIME);
	LogEventSystem::SendEvent(event);
}

void LOG::DETECT_HUMAN_BEHAVIOR()
{
	// Carries no parameters of its own; the event's name is the whole message.
	LogEventSystem::SendEvent(LogEventData("DETECT_HUMAN_BEHAVIOR"));
}

void LOG::PLAYER_BOOSTER_UPGRADED(float fb_value, int BOOSTER_LEVEL_1, int BOOSTER_LEVEL_2, int BOOSTER_LEVEL_3,
                                  int BOOSTER_LEVEL_SUM, int CURRENT_CHAPTER_NUMBER)
{
	LogEventData event("PLAYER_BOOSTER_UPGRADED");
	// The single levels go out as text alone, while their sum below gets an integer and a
	// two-digit text. The sum is taken from the caller and not recomputed from the three levels.
	event.Parameter(kValue, static_cast<double>(fb_value))
	    .Parameter("BOOSTER_LEVEL_1", STRING(BOOSTER_LEVEL_1))
	    .Parameter("BOOSTER_LEVEL_2", STRING(BOOSTER_LEVEL_2))
	    .Parameter("BOOSTER_LEVEL_3", STRING(BOOSTER_LEVEL_3));
	Pair00(event, "BOOSTER_LEVEL_SUM", BOOSTER_LEVEL_SUM);
	Pair00(event, "CURRENT_CHAPTER_NUMBER", CURRENT_CHAPTER_NUMBER);
	LogEventSystem::SendEvent(event);
}

void LOG::FIRST_SESSION_TIME(int fb_value, int SESSION_TIME)
{
	LogEventData event("FIRST_SESSION_TIME");
	// Here the value stays an integer, where the other events with a value send a double.
	event.Parameter(kValue, fb_value);
	Pair0000(event, "SESSION_TIME", SESSION_TIME);
	LogEventSystem::SendEvent(event);
}

void LOG::SECOND_SESSION_START()
{
	// Sends on every call, so keeping it to one report is up to the caller.
	LogEventSystem::SendEvent(LogEventData("SECOND_SESSION_START"));
}
