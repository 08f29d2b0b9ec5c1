#include <string>
#include <vector>

#include "SkillTestSupport.h"
#include "engine/Time.h"
#include "game/combat/common/UtilRandom.h"
#include "game/combat/skills/conditions/SkillCondition_Always.h"
#include "game/combat/units/HeroActor.h"

using namespace Engine;

namespace
{
class SkillConditionTest : public SkillTest
{
protected:
	void TearDown() override
	{
		UtilRandom::method = [] { return Engine::Random::Value(); };
		SkillTest::TearDown();
	}
	/// The hero, made after the rows it is to use.
	HeroActor* Hero()
	{
		HeroActor* hero = Spawn<HeroActor>("Unit_1", Team::Player1);
		units->SetTagAs("Player", hero);
		return hero;
	}
	ProbeSkill* Add(UnitActor* unit, const std::string& group)
	{
		unit->AddActiveSkill(group, 1);
		return SkillOf<ProbeSkill>(unit, group);
	}
	static void Raise(UnitActor* unit, ActiveCondition condition, UnitActor* target = nullptr)
	{
		unit->UpdateActiveSkillCondition(condition);
		unit->UseActiveSkill(condition, target);
	}
};
} // namespace

TEST_F(SkillConditionTest, AnAttackCountFiresOnTheNthCountedAttackTruncated)
{
	struct Case
	{
		const char* value;
		const char* fires; // one mark per counted attack: X fired
	} cases[] = {{"3", "__X__X"}, {"2.9", "_X_X"}, {"1", "XXX"}};
	for (size_t i = 0; i < std::size(cases); ++i)
		AddSkillRow("Test_Count_" + std::to_string(i),
		            {{"condition", "ConditionAtkCount"}, {"conditionValue", cases[i].value}});
	HeroActor* hero = Hero();
	for (size_t i = 0; i < std::size(cases); ++i)
	{
		const std::string group = "Test_Count_" + std::to_string(i);
		ProbeSkill* skill = Add(hero, group);
		std::string fired;
		for (size_t attack = 0; attack < std::string_view(cases[i].fires).size(); ++attack)
		{
			const size_t before = skill->executed.size();
			Raise(hero, ActiveCondition::ConditionAtkCount);
			fired += skill->executed.size() > before ? 'X' : '_';
		}
		EXPECT_EQ(fired, cases[i].fires) << "conditionValue " << cases[i].value;
		hero->RemoveActiveSkill(group);
	}
}

TEST_F(SkillConditionTest, ACooldownFiresAtOnceThenStrictlyAfterItsScaledInterval)
{
	AddSkillRow("Test_Cooldown", {{"interval", "2"}, {"applyIntervalStats", "TRUE"}});
	HeroActor* hero = Hero();
	hero->stats.AttackInterval().BaseValue = 0.5f;
	ProbeSkill* skill = Add(hero, "Test_Cooldown");
	std::vector<double> times;
	size_t seen = 0;
	float lastCurrent = -1.0f;
	for (int frame = 0; frame < 215; ++frame)
	{
		Frames(1);
		if (skill->executed.size() > seen)
		{
			seen = skill->executed.size();
			times.push_back(Time::GameTime());
		}
		else
			EXPECT_GT(skill->Current(), lastCurrent) << "the gauge fills between uses";
		lastCurrent = skill->Current();
	}
	ASSERT_EQ(times.size(), 4u) << "at once, then once per second of game time over 3.5 s";
	for (size_t i = 1; i < times.size(); ++i)
	{
		EXPECT_GT(times[i] - times[i - 1], 1.0) << "strictly more than the interval";
		EXPECT_LT(times[i] - times[i - 1], 1.0 + 1.5 / 60.0);
	}
	EXPECT_FLOAT_EQ(skill->Interval(), 1.0f);
}

TEST_F(SkillConditionTest, ACooldownAndHitAnswersBlowsOncePerIntervalAndShowsNoGauge)
{
	AddSkillRow("Test_Hit", {{"condition", "ConditionCooldownAndHit"}, {"interval", "1"}});
	HeroActor* hero = Hero();
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {8, 0, 0});
	ProbeSkill* skill = Add(hero, "Test_Hit");
	hero->TakeDamage(slime, 1, false, false, false);
	EXPECT_EQ(skill->executed.size(), 1u) << "the first blow";
	EXPECT_EQ(skill->executed.back(), hero) << "the damaged unit is passed on";
	Seconds(0.5);
	hero->TakeDamage(slime, 1, false, false, false);
	EXPECT_EQ(skill->executed.size(), 1u) << "within the interval";
	Seconds(0.7);
	hero->TakeDamage(slime, 1, false, false, false);
	EXPECT_EQ(skill->executed.size(), 2u);
	EXPECT_EQ(skill->Current(), 0.0f) << "not a plain cooldown";
}

TEST_F(SkillConditionTest, ChancesPassWhenTheValueReachesTheDraw)
{
	struct Case
	{
		const char* value;
		ActiveCondition condition;
		float draw;
		bool fires;
	} cases[] = {
	    {"1", ActiveCondition::ConditionProbKill, 0.999f, true},
	    {"0", ActiveCondition::ConditionProbKill, 0.0f, true},
	    {"0", ActiveCondition::ConditionProbKill, 0.001f, false},
	    {"-0.1", ActiveCondition::ConditionProbHit, 0.0f, false},
	    {"0.3", ActiveCondition::ConditionProbHit, 0.3f, true},
	    {"0.3", ActiveCondition::ConditionProbHit, 0.31f, false},
	};
	for (size_t i = 0; i < std::size(cases); ++i)
		AddSkillRow("Test_Chance_" + std::to_string(i),
		            {{"condition", std::string(Korvo::Table::EnumName(cases[i].condition))},
		             {"conditionValue", cases[i].value}});
	HeroActor* hero = Hero();
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {8, 0, 0});
	for (size_t i = 0; i < std::size(cases); ++i)
	{
		const std::string group = "Test_Chance_" + std::to_string(i);
		ProbeSkill* skill = Add(hero, group);
		const float draw = cases[i].draw;
		UtilRandom::method = [draw] { return draw; };
		hero->UseActiveSkill(cases[i].condition, slime);
		EXPECT_EQ(skill->executed.size(), cases[i].fires ? 1u : 0u) << cases[i].value << " against " << draw;
		if (cases[i].fires)
		{
			EXPECT_EQ(skill->executed.front(), slime) << "the killed or hit unit is passed on";
		}
		hero->RemoveActiveSkill(group);
	}
}

TEST_F(SkillConditionTest, AnAbilityAddedSkillFiresOnceWhenItIsAdded)
{
	AddSkillRow("Test_AddedA", {{"condition", "ConditionOnAbilityAdded"}});
	AddSkillRow("Test_AddedB", {{"condition", "ConditionOnAbilityAdded"}});
	HeroActor* hero = Hero();
	ProbeSkill* first = Add(hero, "Test_AddedA");
	EXPECT_EQ(first->executed.size(), 1u);
	EXPECT_EQ(first->executed.front(), hero);
	ProbeSkill* second = Add(hero, "Test_AddedB");
	EXPECT_EQ(first->executed.size(), 1u) << "only the new one fires";
	EXPECT_EQ(second->executed.size(), 1u);
	ProbeSkill* again = Add(hero, "Test_AddedA");
	EXPECT_EQ(again->executed.size(), 1u) << "a new object of the skill fires again";
	EXPECT_EQ(second->executed.size(), 1u);
}

TEST_F(SkillConditionTest, AMoveSkillCountsTheDistanceSinceItsLastUseStrictly)
{
	AddSkillRow("Test_Move", {{"condition", "ConditionMove"}, {"conditionValue", "5"}});
	HeroActor* hero = Hero();
	hero->distanceTraveled = 7.0f;
	ProbeSkill* skill = Add(hero, "Test_Move");
	struct Step
	{
		float travelled;
		size_t fired;
	} steps[] = {
	    {7.0f, 1},  // what was walked before the skill counts at its first update
	    {10.0f, 1}, // 3 since
	    {12.0f, 1}, // exactly 5 is not more than 5
	    {12.5f, 2}, // 5.5
	    {17.0f, 2}, // 4.5
	};
	for (const Step& step : steps)
	{
		hero->distanceTraveled = step.travelled;
		Raise(hero, ActiveCondition::ConditionMove, hero);
		EXPECT_EQ(skill->executed.size(), step.fired) << "travelled " << step.travelled;
	}
}

TEST_F(SkillConditionTest, TheEventKindsFireAtTheirOwnEventOnly)
{
	const ActiveCondition kinds[] = {ActiveCondition::ConditionRoomArrival, ActiveCondition::ConditionLevelUp,
	                                 ActiveCondition::ConditionExpGet,      ActiveCondition::ConditionHpChange,
	                                 ActiveCondition::ConditionDead,        ActiveCondition::ConditionAttackAnim};
	for (ActiveCondition kind : kinds)
		AddSkillRow("Test_" + std::string(Korvo::Table::EnumName(kind)),
		            {{"condition", std::string(Korvo::Table::EnumName(kind))}});
	HeroActor* hero = Hero();
	std::vector<ProbeSkill*> probes;
	for (ActiveCondition kind : kinds)
		probes.push_back(Add(hero, "Test_" + std::string(Korvo::Table::EnumName(kind))));
	for (size_t i = 0; i < std::size(kinds); ++i)
	{
		std::vector<size_t> before;
		for (ProbeSkill* probe : probes)
			before.push_back(probe->executed.size());
		EXPECT_TRUE(hero->UseActiveSkill(kinds[i], hero)) << Korvo::Table::EnumName(kinds[i]);
		for (size_t j = 0; j < probes.size(); ++j)
			EXPECT_EQ(probes[j]->executed.size() - before[j], i == j ? 1u : 0u)
			    << Korvo::Table::EnumName(kinds[j]) << " at " << Korvo::Table::EnumName(kinds[i]);
	}
}

TEST_F(SkillConditionTest, AConditionOutsideTheThirteenKindsIsNotImplemented)
{
	EXPECT_EQ(SkillCondition_Base::Create(static_cast<ActiveCondition>(13), nullptr, nullptr), nullptr);
	EXPECT_NE(dynamic_cast<SkillCondition_AttackAnim*>(
	              SkillCondition_Base::Create(ActiveCondition::ConditionAttackAnim, nullptr, nullptr).get()),
	          nullptr);
}
