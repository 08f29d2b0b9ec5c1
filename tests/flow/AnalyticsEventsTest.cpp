/*
 * Pins down what the analytics functions send: names, parameters, their order, their types and the
 * texts made from numbers. A table pairs a call with the event or user property it must produce;
 * the loop empties the recorder, makes the call and compares the one entry it left. The later
 * tests cover the number formats, the values read from saved progress and from the run, and the
 * category given to an ability.
 */
#include <functional>

#include "FlowFixture.h"
#include "Korvo/DB/Table.h"
#include "Korvo/DB/TableAbilityData.h"
#include "game/flow/analytics/LOG_VALUES.h"
#include "game/flow/analytics/USER_PROPERTY.h"
#include "game/flow/save/PersistentData.h"
#include "game/flow/save/UtilPrefs.h"

using Engine::AnalyticsParameter;

namespace
{
// Adds nothing to the flow fixture; it gives these tests a suite name of their own.
class AnalyticsEventsTest : public FlowTest
{
};

AnalyticsParameter T(std::string name, std::string value)
{
	return {std::move(name), value};
}
AnalyticsParameter I(std::string name, int64_t value)
{
	return {std::move(name), value};
}
// Floats arrive widened to double. 1.5 and 2.25 are exact in both types, but 0.1f widened is not
// the double 0.1, so the table writes that value as a cast of the float.
AnalyticsParameter D(std::string name, double value)
{
	return {std::move(name), value};
}
} // namespace

TEST_F(AnalyticsEventsTest, EveryEventCarriesItsParametersInOrder)
{
	struct Case
	{
		const char* name;
		// Kept as a function so that the call is made inside the loop, after the recorder has been
		// emptied.
		std::function<void()> send;
		std::vector<AnalyticsParameter> params;
	};
	// Many numbers go out twice, as an integer and as text with leading zeros: chapter 3 is 3 and
	// "03", a play time of 40 is 40 and "0040". Some texts stay unpadded, such as the reroll count
	// "1" and the level text "1" of PLAYER_ACTIVE_ABILITY_EARNED, where PLAYER_LEVELED_UP sends
	// "02". ROOM_CLEARED turns a gate time of 14 into the range "10". FIRST_USER_INTERACTION
	// stands twice, as it can be sent with or without a value. Changing a format here changes what
	// is reported.
	const std::vector<Case> cases = {
	    {"PLAY_STARTED",
	     [] { LOG::PLAY_STARTED(true, 3, 0); },
	     {T("IS_FIRST_RUN", "YES"), I("CURRENT_CHAPTER_NUMBER", 3), T("CURRENT_CHAPTER_NUMBER_STRING", "03"),
	      I("LAST_ROOM_NUMBER", 0), T("LAST_ROOM_NUMBER_STRING", "00")}},
	    {"SECOND_PLAY_STARTED",
	     [] { LOG::SECOND_PLAY_STARTED(false, true, 1, 12); },
	     {T("IS_FIRST_SESSION", "NO"), T("IS_CLEARED", "YES"), I("CURRENT_CHAPTER_NUMBER", 1),
	      T("CURRENT_CHAPTER_NUMBER_STRING", "01"), I("LAST_ROOM_NUMBER", 12), T("LAST_ROOM_NUMBER_STRING", "12")}},
	    {"FTUE_FUNNEL",
	     [] { LOG::FTUE_FUNNEL("01. Player Launched Game", 1.5f, 2.25f); },
	     {T("STEP", "01. Player Launched Game"), D("TIME_SINCE_LAST_STEP", 1.5), D("TIME_SINCE_LAUNCH", 2.25)}},
	    {"PLAY_ENDED",
	     [] { LOG::PLAY_ENDED(137.5f, false, true, 4, 2, 7, 130, "N/A", 55.5f, 3); },
	     {D("value", 137.5), T("IS_CLEARED", "NO"), T("IS_FIRST_RUN", "YES"), I("PLAYER_CURRENT_LEVEL", 4),
	      T("PLAYER_CURRENT_LEVEL_STRING", "04"), I("CURRENT_CHAPTER_NUMBER", 2),
	      T("CURRENT_CHAPTER_NUMBER_STRING", "02"), I("CURRENT_ROOM_NUMBER", 7), T("CURRENT_ROOM_NUMBER_STRING", "07"),
	      I("PLAY_TIME_IN_10_SECONDS", 130), T("PLAY_TIME_IN_10_SECONDS_STRING", "130"), T("RETRY_BOOSTER_TYPE", "N/A"),
	      D("TOTAL_DAMAGE_TAKEN", 55.5), I("BOOSTER_LEVEL_SUM", 3), T("BOOSTER_LEVEL_SUM_STRING", "03")}},
	    {"PLAYER_REROLL",
	     [] { LOG::PLAYER_REROLL(1, 2, 3, 1); },
	     {I("CURRENT_CHAPTER_NUMBER", 1), T("CURRENT_CHAPTER_NUMBER_STRING", "01"), I("CURRENT_ROOM_NUMBER", 2),
	      T("CURRENT_ROOM_NUMBER_STRING", "02"), I("PLAYER_CURRENT_LEVEL", 3), T("PLAYER_CURRENT_LEVEL_STRING", "03"),
	      T("COUNT_REROLL_STRING", "1")}},
	    {"PLAYER_LEVELED_UP",
	     [] { LOG::PLAYER_LEVELED_UP(5, 1, 4, "Skill", "FireBall", 2, 3, 2, "Booster Earned", 0.1f); },
	     {I("PLAYER_CURRENT_LEVEL", 5), T("PLAYER_CURRENT_LEVEL_STRING", "05"), I("CURRENT_CHAPTER_NUMBER", 1),
	      T("CURRENT_CHAPTER_NUMBER_STRING", "01"), I("CURRENT_ROOM_NUMBER", 4), T("CURRENT_ROOM_NUMBER_STRING", "04"),
	      T("ITEM_SELECTED_CATEGOTY", "Skill"), T("ITEM_SELECTED_TYPE", "FireBall"), I("ITEM_SELECTED_LEVEL", 2),
	      T("ITEM_SELECTED_LEVEL_STRING", "02"), T("ITEM_SELECTED_POSITION", "3"), T("ITEM_SELECTABLE_COUNT", "2"),
	      T("RETRY_BOOSTER_TYPE", "Booster Earned"), D("TIME_SPENT_ITEM_SELECT", static_cast<double>(0.1f))}},
	    {"FIRST_USER_INTERACTION",
	     [] { LOG::FIRST_USER_INTERACTION(12.5f, true); },
	     {D("value", 12.5), T("IS_FIRST_SESSION", "YES")}},
	    {"FIRST_USER_INTERACTION", [] { LOG::FIRST_USER_INTERACTION(false); }, {T("IS_FIRST_SESSION", "NO")}},
	    {"ROOM_KILLED_ALL",
	     [] { LOG::ROOM_KILLED_ALL(true, false, 2, 10, 8); },
	     {T("IS_FIRST_SESSION", "YES"), T("IS_FIRST_RUN", "NO"), I("CURRENT_CHAPTER_NUMBER", 2),
	      T("CURRENT_CHAPTER_NUMBER_STRING", "02"), I("CURRENT_ROOM_NUMBER", 10), T("CURRENT_ROOM_NUMBER_STRING", "10"),
	      I("PLAYER_CURRENT_LEVEL", 8), T("PLAYER_CURRENT_LEVEL_STRING", "08")}},
	    {"ROOM_CLEARED",
	     [] { LOG::ROOM_CLEARED(42.5f, true, true, 1, 3, 4, 40, 14, "N/A", 120.0f, "12%"); },
	     {D("value", 42.5), T("IS_FIRST_SESSION", "YES"), T("IS_FIRST_RUN", "YES"), I("CURRENT_CHAPTER_NUMBER", 1),
	      T("CURRENT_CHAPTER_NUMBER_STRING", "01"), I("CURRENT_ROOM_NUMBER", 3), T("CURRENT_ROOM_NUMBER_STRING", "03"),
	      I("PLAYER_CURRENT_LEVEL", 4), T("PLAYER_CURRENT_LEVEL_STRING", "04"), I("PLAY_TIME", 40),
	      T("PLAY_TIME_STRING", "0040"), T("GATE_TIME_RANGE_STRING", "10"), T("RETRY_BOOSTER_TYPE", "N/A"),
	      D("TOTAL_DAMAGE_TAKEN", 120.0), T("TOTAL_DAMAGE_TAKEN_RATIO_MAX_HP", "12%")}},
	    {"PLAYER_ACTIVE_ABILITY_EARNED",
	     [] { LOG::PLAYER_ACTIVE_ABILITY_EARNED("Laser", 1, 2, 3, false, false, 4, 5, 6, 1.5f); },
	     {T("ITEM_SELECTED_TYPE", "Laser"), I("ITEM_SELECTED_LEVEL", 1), T("ITEM_SELECTED_LEVEL_STRING", "1"),
	      T("ITEM_SELECTED_POSITION", "2"), T("ITEM_SELECTABLE_COUNT", "3"), T("IS_FIRST_SESSION", "NO"),
	      T("IS_FIRST_RUN", "NO"), I("CURRENT_CHAPTER_NUMBER", 4), T("CURRENT_CHAPTER_NUMBER_STRING", "04"),
	      I("CURRENT_ROOM_NUMBER", 5), T("CURRENT_ROOM_NUMBER_STRING", "05"), I("PLAYER_CURRENT_LEVEL", 6),
	      T("PLAYER_CURRENT_LEVEL_STRING", "06"), D("TIME_SPENT_ITEM_SELECT", 1.5)}},
	    {"FIRST_PLAY_TIME",
	     [] { LOG::FIRST_PLAY_TIME(600.0f, 1, 2, 3, 600); },
	     {D("value", 600.0), I("CURRENT_CHAPTER_NUMBER", 1), T("CURRENT_CHAPTER_NUMBER_STRING", "01"),
	      I("CURRENT_ROOM_NUMBER", 2), T("CURRENT_ROOM_NUMBER_STRING", "02"), I("PLAYER_CURRENT_LEVEL", 3),
	      T("PLAYER_CURRENT_LEVEL_STRING", "03"), I("PLAY_TIME", 600), T("PLAY_TIME_STRING", "0600")}},
	    {"DETECT_HUMAN_BEHAVIOR", [] { LOG::DETECT_HUMAN_BEHAVIOR(); }, {}},
	    {"PLAYER_BOOSTER_UPGRADED",
	     [] { LOG::PLAYER_BOOSTER_UPGRADED(8.5f, 1, 0, 12, 13, 2); },
	     {D("value", 8.5), T("BOOSTER_LEVEL_1", "1"), T("BOOSTER_LEVEL_2", "0"), T("BOOSTER_LEVEL_3", "12"),
	      I("BOOSTER_LEVEL_SUM", 13), T("BOOSTER_LEVEL_SUM_STRING", "13"), I("CURRENT_CHAPTER_NUMBER", 2),
	      T("CURRENT_CHAPTER_NUMBER_STRING", "02")}},
	    {"FIRST_SESSION_TIME",
	     [] { LOG::FIRST_SESSION_TIME(90, 90); },
	     {I("value", 90), I("SESSION_TIME", 90), T("SESSION_TIME_STRING", "0090")}},
	    {"SECOND_SESSION_START", [] { LOG::SECOND_SESSION_START(); }, {}},
	};
	Recorder& recorder = Record();
	for (const Case& c : cases)
	{
		// Without this, the entry of the previous case would still be at index 0.
		recorder.entries.clear();
		c.send();
		// Exactly one entry is wanted, and the lines below read index 0, so a wrong count ends the
		// test here.
		ASSERT_EQ(recorder.entries.size(), 1u) << c.name;
		EXPECT_EQ(recorder.entries[0].kind, "event");
		EXPECT_EQ(recorder.entries[0].name, c.name);
		// Compares the whole list, so a swapped, extra or absent parameter fails too.
		EXPECT_EQ(recorder.entries[0].params, c.params) << c.name;
	}
}

TEST_F(AnalyticsEventsTest, EveryUserPropertyIsSetAsItsText)
{
	struct Case
	{
		const char* name;
		std::function<void()> set;
		const char* value;
	};
	// Chapter and level numbers are padded to two digits, as in "03-12"; the total counts are not,
	// so 1 stays "1".
	const std::vector<Case> cases = {
	    {"PLAYER_PROGRESSION", [] { USER_PROPERTY::PLAYER_PROGRESSION(3, 12); }, "03-12"},
	    {"PLAYER_PROGRESS_CHAPTER", [] { USER_PROPERTY::PLAYER_PROGRESS_CHAPTER(4); }, "04"},
	    {"HIGHEST_INGAME_LEVEL", [] { USER_PROPERTY::HIGHEST_INGAME_LEVEL(7); }, "07"},
	    {"TOTAL_COUNT_PLAY", [] { USER_PROPERTY::TOTAL_COUNT_PLAY(12); }, "12"},
	    {"TOTAL_COUNT_CLEAR", [] { USER_PROPERTY::TOTAL_COUNT_CLEAR(1); }, "1"},
	    {"TOTAL_COUNT_FAIL", [] { USER_PROPERTY::TOTAL_COUNT_FAIL(105); }, "105"},
	    {"IS_POSSIBLE_BOT", [] { USER_PROPERTY::IS_POSSIBLE_BOT(LOG::NOT_APPLYED); }, "N/A"},
	};
	Recorder& recorder = Record();
	for (const Case& c : cases)
	{
		recorder.entries.clear();
		c.set();
		ASSERT_EQ(recorder.entries.size(), 1u) << c.name;
		EXPECT_EQ(recorder.entries[0].kind, "user_property");
		EXPECT_EQ(recorder.entries[0].name, c.name);
		// The value has to be held as text even where it is a plain number.
		EXPECT_EQ(recorder.entries[0].params[0].value, Engine::AnalyticsValue(std::string(c.value))) << c.name;
	}
}

TEST_F(AnalyticsEventsTest, NumberTextsAndStepTexts)
{
	// One number in three formats. The first rounds down to a multiple of 5 and stops at 15: 4
	// gives "0", 7 gives "5", 14 gives "10", and 15 or 123 gives "15+". The other two pad to at
	// least two or four digits and never cut a longer number, so 123 stays "123" and 12345 stays
	// whole.
	struct Case
	{
		int value;
		const char* g05c15;
		const char* s00;
		const char* s0000;
	};
	const Case cases[] = {
	    {0, "0", "00", "0000"},           {4, "0", "04", "0004"},    {7, "5", "07", "0007"},
	    {14, "10", "14", "0014"},         {15, "15+", "15", "0015"}, {123, "15+", "123", "0123"},
	    {12345, "15+", "12345", "12345"},
	};
	for (const Case& c : cases)
	{
		EXPECT_EQ(LOG::STRING_G05_C15(c.value), c.g05c15) << c.value;
		EXPECT_EQ(LOG::STRING_00(c.value), c.s00) << c.value;
		EXPECT_EQ(LOG::STRING_0000(c.value), c.s0000) << c.value;
	}
	EXPECT_EQ(LOG::STRING(-12), "-12");
	// The sign does not count towards the two digits; printf with %02d would give "-7".
	EXPECT_EQ(LOG::STRING_00(-7), "-07");
	// Both numbers are padded to two digits, in the step number as well as at the end.
	EXPECT_EQ(LOG_VALUES::_10_A_Room_Cleared_B_(1, 1), "10.01 Room Cleared 01");
	EXPECT_EQ(LOG_VALUES::_10_A_Room_Cleared_B_(12, 12), "10.12 Room Cleared 12");
}

TEST_F(AnalyticsEventsTest, TheValuesTheCallersReadComeFromTheRecordsAndTheProgress)
{
	// Read before anything is saved, so these are the defaults; with no booster level the text is
	// "N/A".
	EXPECT_EQ(LOG::CURRENT_CHAPTER_NUMBER(), 1) << "a fresh device is in chapter 1";
	EXPECT_EQ(LOG::BOOSTER_LEVEL_SUM(), 0);
	EXPECT_EQ(LOG::IS_BOOSTER_EARNED(), "N/A");
	EXPECT_FALSE(LOG::IS_FIRST_SESSION());
	EXPECT_EQ(LOG::PLAYER_CURRENT_LEVEL(), 0) << "no run";

	UtilPrefs::SetInt("user.chapter", 3);
	// The three levels differ, so two keys swapped between BOOSTER_LEVEL_1, _2 and _3 would show.
	UtilPrefs::SetInt("user.damageLv", 2);
	UtilPrefs::SetInt("user.atkItvLv", 1);
	UtilPrefs::SetInt("user.healthLv", 4);
	PersistentData::SESSION_COUNT(1);
	PersistentData::PLAY_COUNT(1);
	PersistentData::FAIL_COUNT(1);
	// Level and room belong to the run, so they are read through these functions, the level first
	// and the room second. Without them the level above was 0.
	LOG::SetRunValueSources([] { return 6; }, [] { return 9; });
	EXPECT_EQ(LOG::CURRENT_CHAPTER_NUMBER(), 3);
	EXPECT_EQ(LOG::BOOSTER_LEVEL_1(), 2);
	EXPECT_EQ(LOG::BOOSTER_LEVEL_2(), 1);
	EXPECT_EQ(LOG::BOOSTER_LEVEL_3(), 4);
	// 2 + 1 + 4. A sum above zero is also what turns "N/A" into "Booster Earned".
	EXPECT_EQ(LOG::BOOSTER_LEVEL_SUM(), 7);
	EXPECT_EQ(LOG::IS_BOOSTER_EARNED(), "Booster Earned");
	EXPECT_TRUE(LOG::IS_FIRST_SESSION());
	EXPECT_TRUE(LOG::IS_FIRST_RUN());
	EXPECT_EQ(LOG::PLAYER_CURRENT_LEVEL(), 6);
	EXPECT_EQ(LOG::CURRENT_ROOM_NUMBER(), 9);
}

TEST_F(AnalyticsEventsTest, AnAbilityIsAStatASkillOrUnknown)
{
	const auto* abilities = Korvo::Table::Table::Ability::GetDictionary();
	ASSERT_NE(abilities, nullptr);
	// Counts the rows whose category matches their type, so the checks after the loop fail if the
	// table has no such row or none is named correctly.
	int stats = 0;
	int skills = 0;
	for (const auto& [key, row] : *abilities)
	{
		const std::string category = LOG::ITEM_CATEGORY(&row);
		if (row.type() == AbilityType::Stats)
			stats += category == "Stat";
		else if (row.type() == AbilityType::Skill)
			skills += category == "Skill";
		else
			EXPECT_EQ(category, "UNKNOWN") << key;
	}
	EXPECT_GT(stats, 0);
	EXPECT_GT(skills, 0);

	// Built by hand, so that the Weapon type is covered whatever the table holds.
	Korvo::Table::TableAbilityData weapon("Ability_Weapon");
	Korvo::Table::TableErrors errors;
	weapon.SetData({"Ability_Weapon", "Sword", "Weapon", "SWORD", "0", "0"}, errors);
	// The streamed message is evaluated only when the check fails, so front() is not called on an
	// empty list.
	ASSERT_TRUE(errors.Empty()) << errors.Messages().front();
	ASSERT_EQ(weapon.type(), AbilityType::Weapon);
	EXPECT_EQ(LOG::ITEM_CATEGORY(&weapon), "UNKNOWN");
	// A null row is a valid argument and counts as unknown.
	EXPECT_EQ(LOG::ITEM_CATEGORY(nullptr), "UNKNOWN");
}
