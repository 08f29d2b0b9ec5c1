/*
 * Checks when a skill fires: each kind of condition is given to a probe skill, and the number of
 * its executions tells whether an event set it off. Some tests raise a condition by hand through
 * Raise or UseActiveSkill, others cause it by damage, movement or passing time. Where chance
 * decides, the random source is replaced by a fixed draw and put back in TearDown. One long test
 * gives a hero many kinds at once and checks that each event of a fight wakes only its own.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SkillTestSupport.h"
#include "engine/Time.h"
#include "game/combat/common/UtilRandom.h"
#include "game/combat/skills/UtilProj.h"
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
		// The random source is shared by the whole program. Without this a draw fixed by one test
		// would go on deciding the chances in the tests after it.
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
	// A skill whose condition is being added has already executed when this returns.
	ProbeSkill* Add(UnitActor* unit, const std::string& group)
	{
		unit->AddActiveSkill(group, 1);
		return SkillOf<ProbeSkill>(unit, group);
	}
	// The order matters: the update lets counting conditions take in the event, and the use then
	// fires those that are met. The other way round, a count would fire one event late.
	static void Raise(UnitActor* unit, ActiveCondition condition, UnitActor* target = nullptr)
	{
		unit->UpdateActiveSkillCondition(condition);
		unit->UseActiveSkill(condition, target);
	}
};
} // namespace

TEST_F(SkillConditionTest, AnAttackCountFiresOnTheNthCountedAttackTruncated)
{
	// The value is cut to a whole number: 2.9 counts as 2 and fires on each second attack, while
	// rounding would make it 3.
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
		// The length of the expected pattern sets how many attacks are raised.
		for (size_t attack = 0; attack < std::string_view(cases[i].fires).size(); ++attack)
		{
			const size_t before = skill->executed.size();
			Raise(hero, ActiveCondition::ConditionAtkCount);
			fired += skill->executed.size() > before ? 'X' : '_';
		}
		EXPECT_EQ(fired, cases[i].fires) << "conditionValue " << cases[i].value;
		// The next case raises the same condition, so this probe has to leave first.
		hero->RemoveActiveSkill(group);
	}
}

TEST_F(SkillConditionTest, ACooldownFiresAtOnceThenStrictlyAfterItsScaledInterval)
{
	AddSkillRow("Test_Cooldown", {{"interval", "2"}, {"applyIntervalStats", "TRUE"}});
	HeroActor* hero = Hero();
	// The row's interval is multiplied by this stat: 2 × 0.5 = 1 s.
	hero->stats.AttackInterval().BaseValue = 0.5f;
	ProbeSkill* skill = Add(hero, "Test_Cooldown");
	std::vector<double> times;
	size_t seen = 0;
	float lastCurrent = -1.0f;
	// 215 frames of 1/60 s are about 3.58 s. The skill fires on the first frame and then about
	// each 61 frames, near frames 62, 123 and 184; the next would come near 245.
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
		// Also stored on a firing frame, where the gauge falls back, so that the next comparison
		// starts from the reset value.
		lastCurrent = skill->Current();
	}
	ASSERT_EQ(times.size(), 4u) << "at once, then once per second of game time over 3.5 s";
	for (size_t i = 1; i < times.size(); ++i)
	{
		EXPECT_GT(times[i] - times[i - 1], 1.0) << "strictly more than the interval";
		// The upper bound allows for frames: a use can come up to a frame and a half after the
		// interval has ended.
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
	// 1.2 s after the first blow but only 0.7 s after the second. That the skill answers again
	// shows that a blow within the interval does not restart it.
	Seconds(0.7);
	hero->TakeDamage(slime, 1, false, false, false);
	EXPECT_EQ(skill->executed.size(), 2u);
	EXPECT_EQ(skill->Current(), 0.0f) << "not a plain cooldown";
}

// The comparison includes equality: 0 passes a draw of 0 and 0.3 passes a draw of 0.3, while a
// negative value fails even against 0.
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
		// The draw is taken during the use, so the source is fixed before it. The lambda holds a
		// copy of the value, which stays valid after the loop variable is gone.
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
	// Adding the skill is the event itself, so nothing is raised and no frame passes before the
	// check.
	ProbeSkill* first = Add(hero, "Test_AddedA");
	EXPECT_EQ(first->executed.size(), 1u);
	EXPECT_EQ(first->executed.front(), hero);
	ProbeSkill* second = Add(hero, "Test_AddedB");
	EXPECT_EQ(first->executed.size(), 1u) << "only the new one fires";
	EXPECT_EQ(second->executed.size(), 1u);
	// The same group is added a second time and a new object takes its place, so from here on the
	// new pointer is read and no longer the first one.
	ProbeSkill* again = Add(hero, "Test_AddedA");
	EXPECT_EQ(again->executed.size(), 1u) << "a new object of the skill fires again";
	EXPECT_EQ(second->executed.size(), 1u);
}

TEST_F(SkillConditionTest, AMoveSkillCountsTheDistanceSinceItsLastUseStrictly)
{
	AddSkillRow("Test_Move", {{"condition", "ConditionMove"}, {"conditionValue", "5"}});
	HeroActor* hero = Hero();
	// Set before the skill exists, to show that the distance is measured from zero and not from
	// the moment the skill is added.
	hero->distanceTraveled = 7.0f;
	ProbeSkill* skill = Add(hero, "Test_Move");
	// The starting point moves only when the skill fires. After the use at 7 it stays there
	// through 10 and 12, so 12.5 counts as 5.5; had each update moved it, only 0.5 would be left.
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

TEST_F(SkillConditionTest, EachConditionFiresWhereTheFightRaisesItAndNowhereElse)
{
	using C = ActiveCondition;
	// One probe of each kind on the hero, ready whenever its kind is raised: the attack count fires
	// at every attack, the chances always pass, the move fires at every step. The attack is a probe that attacks once,
	// at the hero's first frame, with the slime in reach.
	const C kinds[] = {C::ConditionAtkCount,    C::ConditionCooldownAndHit, C::ConditionProbKill,  C::ConditionProbHit,
	                   C::ConditionRoomArrival, C::ConditionLevelUp,        C::ConditionExpGet,    C::ConditionHpChange,
	                   C::ConditionMove,        C::ConditionDead,           C::ConditionAttackAnim};
	// A value of 1 is met by the first counted attack and by any chance. The move condition wants
	// strictly more than its value, so -1 is met even by no distance at all.
	for (C kind : kinds)
		AddSkillRow("Test_" + std::string(Korvo::Table::EnumName(kind)),
		            {{"condition", std::string(Korvo::Table::EnumName(kind))},
		             {"conditionValue", kind == C::ConditionAtkCount ? "1"
		                                : kind == C::ConditionMove   ? "-1"
		                                                             : "1"}});
	// The long interval lets this attack happen once, so the frames run later add no further
	// attack count.
	AddSkillRow("Test_Attack", {{"isAttack", "TRUE"}, {"target", "Enemy"}, {"interval", "100"}});
	HeroActor* hero = Hero();
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {3, 0, 0});
	std::map<C, ProbeSkill*> probes;
	for (C kind : kinds)
		probes[kind] = Add(hero, "Test_" + std::string(Korvo::Table::EnumName(kind)));
	std::map<C, size_t> seen;
	// The kinds whose probe fired since the last look.
	const auto fired = [&]
	{
		std::set<C> now;
		for (const auto& [kind, probe] : probes)
			if (probe->executed.size() != seen[kind])
			{
				now.insert(kind);
				seen[kind] = probe->executed.size();
			}
		return now;
	};

	// Added after the other probes, so that the attack count probe is already there for the one
	// attack of the next frame.
	Add(hero, "Test_Attack");
	Frames(1);
	EXPECT_EQ(fired(), std::set<C>{C::ConditionAtkCount}) << "the attack counted for the owner";

	hero->SetCurrentHp(hero->CurrentHp() - 1);
	EXPECT_EQ(fired(), std::set<C>{C::ConditionHpChange});

	// One blow raises two kinds, because the damage also changes the hero's health.
	hero->TakeDamage(slime, 1, false, false, false);
	EXPECT_EQ(fired(), (std::set<C>{C::ConditionCooldownAndHit, C::ConditionHpChange})) << "a blow on the hero";

	hero->UpdatePosition(true, {1, 0});
	EXPECT_EQ(fired(), std::set<C>{C::ConditionMove}) << "a step under the player's control";

	// Uses a real row of the design data, since the hit chance is raised here by a projectile and
	// not by plain damage.
	const auto* blast = Korvo::Table::Table::SkillLevel::GetData("Skill_106", 1);
	ASSERT_NE(blast, nullptr);
	UtilProj::Create(hero, UtilProj::GetParam(*blast, 1, 1.0f, Team::Player2, slime->GetPosition()));
	// Gives the projectile time to touch the slime it was placed on.
	Frames(3);
	EXPECT_EQ(fired(), std::set<C>{C::ConditionProbHit}) << "the hero's projectile hurt the slime";

	// Plain damage from the hero that kills: it raises the kill chance but not the hit chance, and
	// the death condition belongs to the slime, not to the hero's probes.
	slime->TakeDamage(hero, 100000, false, false, false);
	EXPECT_EQ(fired(), std::set<C>{C::ConditionProbKill}) << "the hero's kill; the slime's death is its own";

	// The slime is dead, so the last blow needs a new enemy to deal it.
	UnitActor* archer = Spawn("Unit_102", Team::Player2, {2, 0, 0});
	// Held here: the final death releases the hero's skills, and the probes must outlive it.
	const UnitActor::SkillList held = hero->GetActiveSkills();
	hero->TakeDamage(archer, 100000, false, false, false);
	EXPECT_EQ(fired(), (std::set<C>{C::ConditionCooldownAndHit, C::ConditionHpChange, C::ConditionDead}))
	    << "the hero's final death";
	EXPECT_TRUE(probes[C::ConditionRoomArrival]->executed.empty()) << "the run raises the room's arrival";
	EXPECT_TRUE(probes[C::ConditionLevelUp]->executed.empty()) << "the run raises level-ups";
	EXPECT_TRUE(probes[C::ConditionExpGet]->executed.empty()) << "the run raises experience gains";
	EXPECT_TRUE(probes[C::ConditionAttackAnim]->executed.empty()) << "only a monster's attack asks for it";
}

TEST_F(SkillConditionTest, AConditionOutsideTheThirteenKindsIsNotImplemented)
{
	// The kinds are numbered from 0 to 12, so 13 is the first value without a condition, and it
	// gives a null pointer.
	EXPECT_EQ(SkillCondition_Base::Create(static_cast<ActiveCondition>(13), nullptr, nullptr), nullptr);
	// The created condition is a temporary that lives to the end of this expression, so the raw
	// pointer may be cast and compared here but not kept.
	EXPECT_NE(dynamic_cast<SkillCondition_AttackAnim*>(
	              SkillCondition_Base::Create(ActiveCondition::ConditionAttackAnim, nullptr, nullptr).get()),
	          nullptr);
}
