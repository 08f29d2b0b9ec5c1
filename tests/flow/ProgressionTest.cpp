/*
 * Drives the run manager through whole level-ups on a live hero and checks what each leaves
 * behind: level, experience, open choice popup, held abilities, stats, skills and analytics.
 * Experience goes in through UserExp, which takes the new total rather than an increment, and a
 * level that has cards to offer opens a popup and stops game time until a card is clicked and some
 * frames have run. The tests share the manager, the ability tables and static hooks such as
 * RecordedSkill::onCondition and UtilRandom::method. A test that swaps the tables must therefore
 * initialize the manager again before it draws or levels anything.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "engine/Time.h"
#include "game/combat/units/UnitManager.h"
#include "game/flow/analytics/LOG_VALUES.h"
#include "game/flow/run/Room.h"
#include "game/flow/save/PersistentData.h"

using Korvo::Table::Table;

namespace
{
class ProgressionTest : public RunTest
{
protected:
	/// Funnel steps sent with this text.
	static int FunnelCount(const Recorder& recorder, std::string_view step)
	{
		// Both the event name and its STEP parameter must match. The step is wrapped in an
		// AnalyticsValue because parameters are stored as typed values, not as plain text.
		return static_cast<int>(std::count_if(recorder.entries.begin(), recorder.entries.end(),
		                                      [&](const Sent& sent) {
			                                      return sent.name == "FTUE_FUNNEL" &&
			                                             ParamOf(sent, "STEP") ==
			                                                 Engine::AnalyticsValue(std::string(step));
		                                      }));
	}
	// A set drops repeated keys, so comparing its size with the number of cards shows whether a
	// draw offered the same ability twice.
	static std::set<std::string> Keys(const std::vector<AbilityData*>& cards)
	{
		std::set<std::string> keys;
		for (const AbilityData* card : cards)
			keys.insert(card->Key);
		return keys;
	}
	/// Cards of many draws, each checked to be up to three different abilities.
	std::set<std::string> ManyDraws(int draws = 200)
	{
		// Draws are random, so an absent key is evidence only over many of them. With ten equally
		// weighted candidates, a given one is missing from a draw of three with chance 0.7, and
		// from 200 draws with a chance of about 1e-31.
		std::set<std::string> seen;
		for (int i = 0; i < draws; ++i)
		{
			const std::vector<AbilityData*> cards = manager->GetRecommendAbilities();
			EXPECT_LE(cards.size(), 3u);
			EXPECT_EQ(Keys(cards).size(), cards.size()) << "all different";
			seen.merge(Keys(cards));
		}
		return seen;
	}
	// Levels the keys in the order given and stops at the first one refused. The fatal assertion
	// needs a void function and returns only from this helper, so the calling test carries on
	// after a failure.
	void Take(const std::vector<std::string>& keys)
	{
		for (const std::string& key : keys)
			ASSERT_TRUE(manager->LevelUpAbility(key)) << key;
	}
};

/// Three abilities of the data's shape: two of group 9 and one whose only level has weight 0.
class ProgressionFixtureTableTest : public ProgressionTest
{
protected:
	void SetUp() override
	{
		// The base set-up runs first because it provides the manager. The small tables then
		// replace the loaded ones, and Initialize runs last so that the ability records follow
		// these three rows.
		ProgressionTest::SetUp();
		Table::Ability::FromJson(std::string_view(R"({
			"Ability_901": {"key": "Ability_901", "name": "Ember", "type": "Stats", "logName": "EMBER", "roomNumber": 0, "groupId": 9},
			"Ability_902": {"key": "Ability_902", "name": "Frost", "type": "Stats", "logName": "FROST", "roomNumber": 0, "groupId": 9},
			"Ability_903": {"key": "Ability_903", "name": "Never", "type": "Stats", "logName": "NEVER", "roomNumber": 0, "groupId": 0}
		})"));
		// Ability_901 has a second level with a weight above 0, so when that level is refused only
		// the group can be the reason. Ability_903 has a level left to take but no weight, which
		// separates "never drawn" from "already at its last level".
		Table::AbilityLevel::FromJson(std::string_view(R"({
			"AbilityLevel_Ability_901_1": {"key": "AbilityLevel_Ability_901_1", "group": "Ability_901", "icon": "Icon_Stat_201", "level": 1, "weight": 8,
				"stats": "Stats_20101", "active": "", "skill": "", "type": "Stats", "name": "Ember", "description": "1"},
			"AbilityLevel_Ability_901_2": {"key": "AbilityLevel_Ability_901_2", "group": "Ability_901", "icon": "Icon_Stat_201", "level": 2, "weight": 8,
				"stats": "Stats_20102", "active": "", "skill": "", "type": "Stats", "name": "Ember", "description": "2"},
			"AbilityLevel_Ability_902_1": {"key": "AbilityLevel_Ability_902_1", "group": "Ability_902", "icon": "Icon_Stat_202", "level": 1, "weight": 8,
				"stats": "Stats_20201", "active": "", "skill": "", "type": "Stats", "name": "Frost", "description": "1"},
			"AbilityLevel_Ability_903_1": {"key": "AbilityLevel_Ability_903_1", "group": "Ability_903", "icon": "Icon_Stat_203", "level": 1, "weight": 0,
				"stats": "Stats_20301", "active": "", "skill": "", "type": "Stats", "name": "Never", "description": "1"}
		})"));
		Table::Init();
		manager->Initialize();
	}
	void TearDown() override
	{
		// Dropping the replaced tables before Table::Init lets the next test start from the
		// regular data again.
		Table::Ability::Unload();
		Table::AbilityLevel::Unload();
		Table::Init();
		ProgressionTest::TearDown();
	}
};
} // namespace

TEST_F(ProgressionTest, AGainOfTwoLevelsOpensOneChoiceAfterTheOther)
{
	Recorder& recorder = Record();
	PersistentData::SESSION_COUNT(1);
	// The total covers two levels with 3 to spare. Only the first is paid here, since the second
	// has to wait for its own choice.
	manager->UserExp(Need(1) + Need(2) + 3.0f);
	EXPECT_EQ(manager->userLevel, 2);
	Engine::Ref<UIAbilityChoicePopup> first = Choice();
	ASSERT_TRUE(first);
	EXPECT_TRUE(manager->IsSelecting());
	// Game time stands still while a choice is open, yet frames still run, which is how the click
	// below gets handled.
	EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);

	manager->UserExp(manager->userExp + 1.0f);
	EXPECT_EQ(Popups().stack.Count(), 1) << "a gain while choosing only adds to the experience";
	// Closing takes two frames: after the first the level is still 2, after the second the old
	// popup is gone and the waiting level has opened its own.
	first->uiElements[0]->OnSelectClick();
	Frames(1);
	EXPECT_EQ(manager->userLevel, 2) << "the next level waits until the choice is gone";
	Frames(1);
	EXPECT_EQ(manager->userLevel, 3);
	Engine::Ref<UIAbilityChoicePopup> second = Choice();
	ASSERT_TRUE(second);
	// The reference turns false once its popup is destroyed, so this shows that the second choice
	// is a new popup and not the first one refilled.
	EXPECT_FALSE(first);
	EXPECT_EQ(Popups().stack.Count(), 1);

	second->uiElements[0]->OnSelectClick();
	Frames(2);
	EXPECT_EQ(Choice(), nullptr);
	EXPECT_FALSE(manager->IsSelecting());
	EXPECT_EQ(manager->userLevel, 3);
	// The 3 left over after both levels plus the 1 gained while choosing.
	EXPECT_FLOAT_EQ(manager->userExp, 4.0f);
	EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
	EXPECT_EQ(recorder.Count("PLAYER_LEVELED_UP"), 2);
	// The event is sent for each of the two levels, the funnel step only for the first.
	EXPECT_EQ(FunnelCount(recorder, LOG_VALUES::_06_First_Level_Up), 1);
	EXPECT_EQ(PersistentData::HIGHEST_INGAME_LEVEL(), 3);
}

TEST_F(ProgressionTest, AGainShortOfTheNextLevelEndsTheLevelUpSoTheNextGainStartsItAgain)
{
	// One point short must leave the manager idle. If it stayed marked as levelling, the next gain
	// would only be added and level 2 would never come.
	manager->UserExp(Need(1) - 1.0f);
	EXPECT_FALSE(manager->IsSelecting());
	EXPECT_EQ(Choice(), nullptr);
	manager->UserExp(Need(1));
	EXPECT_EQ(manager->userLevel, 2);
	EXPECT_NE(Choice(), nullptr);
}

TEST_F(ProgressionTest, ExperienceInTheChaptersLastRoomIsKeptButStartsNoLevelUp)
{
	// Room numbers count from 1, so the number of the chapter's rows is its last room.
	manager->RoomNumber = static_cast<int>(Table::Room::GetDatas(*manager->Chapter)->size());
	manager->UserExp(Need(1) * 3.0f);
	EXPECT_EQ(manager->userLevel, 1);
	// The full amount is still there, so no level was paid for out of it, although it is three
	// times what level 1 needs.
	EXPECT_FLOAT_EQ(manager->userExp, Need(1) * 3.0f);
	EXPECT_EQ(Choice(), nullptr);
}

TEST_F(ProgressionTest, ExperienceALevelUpSkillGrantsIsTakenByTheLevelUpAlreadyRunning)
{
	bool granted = false;
	// The callback runs inside the outer UserExp call, so its own UserExp call re-enters a
	// level-up that is still in progress.
	RecordedSkill::onCondition = [&](ActiveCondition condition)
	{
		if (condition != ActiveCondition::ConditionLevelUp || granted)
			return;
		// Set before the nested call, so that a level-up raised from within it, or the later one
		// for level 3, does not grant experience again.
		granted = true;
		manager->UserExp(manager->userExp + Need(2));
	};
	manager->UserExp(Need(1));
	ASSERT_TRUE(granted);
	EXPECT_EQ(Popups().stack.Count(), 1) << "one choice at a time";
	Choice()->uiElements[0]->OnSelectClick();
	Frames(2);
	EXPECT_EQ(manager->userLevel, 3);
	// This popup is the choice for level 3, opened after the one for level 2 closed.
	EXPECT_EQ(Popups().stack.Count(), 1);
}

TEST_F(ProgressionTest, TheDrawPicksByTheWeightsOfTheNextLevels)
{
	// Table order 101 (at level 1, next weight 10), 201 (8), 202 (8).
	OnlyOffer({"Ability_101", "Ability_201", "Ability_202"});
	// Each pick scales the draw by the weight still in play and walks the candidates in table
	// order. For 0.5 the first point is 13 of 26, past 101's 10 and inside 201's 8. Without 201 it
	// is 9 of 18, inside 101's 10, which leaves 202. For 0.99 the points are 25.74 of 26 and then
	// 17.82 of 18, giving 202, 201 and 101.
	const struct
	{
		float draw;
		std::vector<std::string> cards;
	} cases[] = {
	    {0.0f, {"Ability_101", "Ability_201", "Ability_202"}},
	    {0.1f, {"Ability_101", "Ability_201", "Ability_202"}},
	    {0.5f, {"Ability_201", "Ability_101", "Ability_202"}},
	    {0.99f, {"Ability_202", "Ability_201", "Ability_101"}},
	};
	for (const auto& test : cases)
	{
		// The same number answers every random call of the draw, which makes the order of the
		// cards predictable.
		UtilRandom::method = [draw = test.draw] { return draw; };
		std::vector<std::string> keys;
		for (const AbilityData* card : manager->GetRecommendAbilities())
			keys.push_back(card->Key);
		EXPECT_EQ(keys, test.cards) << "draw " << test.draw;
	}
}

TEST_F(ProgressionTest, FiveSkillAndFiveStatAbilitiesFillTheSlotsThenOnlyHeldOnesAreOffered)
{
	const std::set<std::string> skills{"Ability_101", "Ability_102", "Ability_103", "Ability_104", "Ability_105"};
	const std::set<std::string> stats{"Ability_201", "Ability_202", "Ability_203", "Ability_204", "Ability_205"};
	EXPECT_EQ(ManyDraws().count("Ability_206"), 1u) << "every ability is offered while slots are free";

	// Four are enough to fill five slots, because the run already holds Ability_101 as its
	// starting skill.
	Take({"Ability_102", "Ability_103", "Ability_104", "Ability_105"});
	EXPECT_EQ(manager->GetStatusAbilityDatas(AbilityType::Skill).size(), 5u);
	std::set<std::string> seen = ManyDraws();
	for (const char* left : {"Ability_106", "Ability_107", "Ability_108"})
		EXPECT_EQ(seen.count(left), 0u) << left << ": no sixth skill";
	EXPECT_EQ(seen.count("Ability_206"), 1u) << "stat slots are still free";

	Take({"Ability_201", "Ability_202", "Ability_203", "Ability_204", "Ability_205"});
	std::set<std::string> held = skills;
	held.insert(stats.begin(), stats.end());
	seen = ManyDraws();
	// Being a subset of the held keys and having the same size together mean that the two sets are
	// equal.
	EXPECT_TRUE(std::includes(held.begin(), held.end(), seen.begin(), seen.end())) << "only held abilities";
	EXPECT_EQ(seen.size(), held.size()) << "each of them until its last level";

	// With every held ability at its last level nothing is left: the level comes without a choice.
	for (AbilityData* data : manager->GetStatusAbilityDatas(AbilityType::Skill))
		data->Level = data->GetMaxLevel();
	// These are the live records, so writing the level changes what the next draw may offer,
	// without applying the stats or skills of the levels skipped.
	for (AbilityData* data : manager->GetStatusAbilityDatas(AbilityType::Stats))
		data->Level = data->GetMaxLevel();
	EXPECT_TRUE(manager->GetRecommendAbilities().empty());
	manager->UserExp(Need(1));
	EXPECT_EQ(manager->userLevel, 2);
	EXPECT_EQ(Choice(), nullptr);
	EXPECT_FALSE(manager->IsSelecting());
}

TEST_F(ProgressionFixtureTableTest, AnAbilityOfAHeldGroupIsNeitherTakenNorOffered)
{
	// Offered while nothing of group 9 is held, so its absence after it is taken comes from
	// holding it.
	EXPECT_EQ(ManyDraws().count("Ability_901"), 1u);
	ASSERT_TRUE(manager->LevelUpAbility("Ability_901"));
	EXPECT_FALSE(manager->LevelUpAbility("Ability_901")) << "its own group holds its next level back";
	EXPECT_FALSE(manager->LevelUpAbility("Ability_902")) << "and every other ability of the group";
	// A refused call leaves the levels as they were.
	EXPECT_EQ(RecordOf("Ability_901")->Level, 1);
	EXPECT_EQ(RecordOf("Ability_902")->Level, 0);
	EXPECT_TRUE(manager->EqualsGroup("Ability_902"));

	const std::set<std::string> seen = ManyDraws();
	EXPECT_EQ(seen.count("Ability_901"), 0u) << "a card that could not be taken would waste the level";
	EXPECT_EQ(seen.count("Ability_902"), 0u);
}

TEST_F(ProgressionFixtureTableTest, ANextLevelOfWeightZeroIsNeverOffered)
{
	// Confirms that a level is left to take, so the empty draws below come from the weight.
	ASSERT_FALSE(RecordOf("Ability_903")->IsMaxLevel());
	EXPECT_EQ(ManyDraws().count("Ability_903"), 0u);
	// As the only candidate it brings the total weight to 0, where a draw that simply took the
	// last one left would still offer it.
	OnlyOffer({"Ability_903"});
	EXPECT_TRUE(manager->GetRecommendAbilities().empty()) << "not even as the last candidate";
}

TEST_F(ProgressionTest, EachLevelOfAStatAbilityReplacesTheBundleOfTheLevelBefore)
{
	// Read before any ability is taken, since both expectations are multiples of the untouched
	// value. Stacked bundles of 10% and 20% would give at least 1.3 times it, not 1.2.
	const float base = hero->stats.Damage();
	const auto* first = Table::AbilityLevel::GetData("Ability_201", 1);
	ASSERT_TRUE(manager->LevelUpAbility("Ability_201"));
	EXPECT_NEAR(hero->stats.Damage(), base * 1.1f, 1e-3f);
	ASSERT_TRUE(manager->LevelUpAbility("Ability_201"));
	EXPECT_NEAR(hero->stats.Damage(), base * 1.2f, 1e-3f) << "level 2's bundle in place of level 1's, not on top";
	// The number alone could hide a leftover, so the modifiers are searched for the source of
	// level 1's bundle as well.
	for (const StatModifier& modifier : hero->stats.Damage().StatModifiers())
		EXPECT_NE(modifier.source, first->stats());
	EXPECT_EQ(manager->GetStatusAbilityDatas(AbilityType::Stats).size(), 1u) << "one slot, whatever its level";
}

TEST_F(ProgressionTest, EachLevelOfASkillAbilityGivesTheHeroThatLevelOfItsSkill)
{
	// The list is static and may hold skills made before this point.
	RecordedSkill::made.clear();
	ASSERT_TRUE(manager->LevelUpAbility("Ability_102"));
	ASSERT_TRUE(manager->LevelUpAbility("Ability_102"));
	EXPECT_EQ(RecordedSkill::made, (std::vector<std::pair<std::string, int>>{{"Skill_102", 1}, {"Skill_102", 2}}));
	// One skill at level 2 and two skills in total leave no room for a level 1 copy still on the
	// hero.
	EXPECT_EQ(std::ranges::count_if(hero->GetActiveSkills(), [](const auto& skill)
	                                { return skill->GetTableSkillLevelData()->Key() == "SkillLevel_Skill_102_2"; }),
	          1);
	EXPECT_EQ(hero->GetActiveSkills().size(), 2u) << "the starting skill and this one";
	EXPECT_EQ(manager->GetStatusAbilityDatas(AbilityType::Skill),
	          (std::vector<AbilityData*>{RecordOf("Ability_101"), RecordOf("Ability_102")}))
	    << "in the order taken";
	EXPECT_FALSE(manager->LevelUpAbility("Ability_999"));
}

TEST_F(ProgressionTest, KillsAndTheRoomDamageShareAreCountedPerRun)
{
	EXPECT_EQ(manager->GetKillCount(Team::Player1), 0);
	manager->AddKillCount(Team::Player1, 2);
	manager->AddKillCount(Team::Player1, "Room_1_1", 3);
	// The run's count and a room's count are kept apart: the 3 kills in the room do not raise the
	// 2. A team with no kills in a room reads 0.
	EXPECT_EQ(manager->GetKillCount(Team::Player1), 2);
	EXPECT_EQ(manager->GetKillCount(Team::Player1, "Room_1_1"), 3);
	EXPECT_EQ(manager->GetKillCount(Team::Player2, "Room_1_1"), 0);

	// 17.3% of the health, cut to a whole number, is reported as 15%, so the text is coarser than
	// a single percent.
	manager->roomTakenDamage = static_cast<int>(hero->stats.Health() * 0.173f);
	EXPECT_EQ(manager->GetRoomTakenDamageRatioString(), "15%");
	// With no unit under the tag there is no health to divide by, and the text says so.
	UnitManager::Instance()->SetTagAs("Player", nullptr);
	EXPECT_EQ(manager->GetRoomTakenDamageRatioString(), "UnitNotFound");
}

TEST_F(ProgressionTest, AFreshRunForgetsTheLastOnesAbilitiesSlotsRerollsAndKills)
{
	// Leaves something of every kind for Initialize to clear, including a level-up whose choice is
	// still open.
	Take({"Ability_102", "Ability_201"});
	manager->AddKillCount(Team::Player1, 4);
	manager->Reroll = 0;
	manager->UserExp(Need(1));
	ASSERT_TRUE(manager->IsSelecting());

	manager->Initialize();
	EXPECT_FALSE(manager->IsSelecting()) << "the last run's level-up is over";
	EXPECT_EQ(manager->userLevel, 1);
	EXPECT_EQ(manager->Reroll, 3);
	EXPECT_EQ(manager->GetKillCount(Team::Player1), 0);
	// Even the starting skill is gone: Initialize empties the slots and does not hand it out
	// again.
	EXPECT_TRUE(manager->GetStatusAbilityDatas(AbilityType::Skill).empty());
	EXPECT_TRUE(manager->GetStatusAbilityDatas(AbilityType::Stats).empty());
	EXPECT_EQ(RecordOf("Ability_102")->Level, 0);
	// A record still at its old level, or a slot still taken, could make this fail.
	EXPECT_TRUE(manager->LevelUpAbility("Ability_102"));
}

TEST_F(ProgressionTest, TheRunRaisesItsConditionsOnTheHeroWhereTheyHappen)
{
	std::vector<ActiveCondition> raised;
	RecordedSkill::onCondition = [&](ActiveCondition condition) { raised.push_back(condition); };
	using C = ActiveCondition;

	manager->UserExp(Need(1) * 0.5f);
	EXPECT_EQ(raised, std::vector<C>{C::ConditionExpGet}) << "a gain below the next level";
	raised.clear();
	manager->UserExp(Need(1));
	// The level-up comes first, so an effect bound to gaining experience already sees the new
	// level.
	EXPECT_EQ(raised, (std::vector<C>{C::ConditionLevelUp, C::ConditionExpGet}))
	    << "a gain that reaches the next level";
	raised.clear();
	manager->applyExpGetCondition = false;
	// The choice of the last gain is still open, so this one cannot level up and the cleared flag
	// is all that is tested.
	manager->UserExp(manager->userExp + 1.0f);
	EXPECT_TRUE(raised.empty()) << "a gain while the flag is cleared raises nothing";
	raised.clear();
	GameSystem::Instance()->CurrentRoom()->StartRoom();
	EXPECT_EQ(raised, std::vector<C>{C::ConditionRoomArrival}) << "the hero placed at the room's start";
}
