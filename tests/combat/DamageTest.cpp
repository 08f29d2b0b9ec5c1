/*
 * Follows a blow from its arithmetic to the death it may cause. UtilDamage is first checked alone
 * on single bonuses and reductions, then through TakeDamage, which applies them, reports to the
 * run's counters and fires the events of attacker and victim. Later tests cover deaths, kill
 * credit, loot and damage over time from buffs and projectiles. The shared log records skills,
 * kills and events in the order they happen, so tests that compare it clear it after their setup.
 */
#include <cmath>
#include <limits>

#include "UnitTestSupport.h"
#include "engine/Log.h"
#include "game/combat/common/EnumExtension.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/MonsterActor.h"
#include "game/combat/units/UtilDamage.h"
#include "game/combat/units/UtilUnit.h"

using namespace Engine;

namespace
{
class DamageTest : public UnitTest
{
protected:
	void SetUp() override
	{
		UnitTest::SetUp();
		hero = Spawn<HeroActor>("Unit_1", Team::Player1, {0, 0, 0});
		ASSERT_NE(hero, nullptr);
		units->SetTagAs("Player", hero);
	}
	// Sets the base of a stat. It stays on the unit until set again, so a later step of a test
	// sees the values of earlier ones.
	static void SetStat(UnitActor* unit, StatsType kind, float value) { unit->stats[kind].BaseValue = value; }

	HeroActor* hero = nullptr;
};
} // namespace

TEST(UtilDamageTest, FloatsBecomeWholeDamageTowardZero)
{
	EXPECT_EQ(UtilDamage::ToInt(2.9), 2);
	EXPECT_EQ(UtilDamage::ToInt(-2.9), -2);
	// Converting an out-of-range or NaN double to int with a plain cast is undefined in C++, so
	// these inputs need answers of their own: the nearest limit, or 0 for NaN.
	EXPECT_EQ(UtilDamage::ToInt(1e20), std::numeric_limits<int>::max());
	EXPECT_EQ(UtilDamage::ToInt(-1e20), std::numeric_limits<int>::min());
	EXPECT_EQ(UtilDamage::ToInt(std::nan("")), 0);
}

TEST_F(DamageTest, TheBonusesAndTheReductionOfABlow)
{
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {3, 0, 0});    // Normal
	UnitActor* champion = Spawn("Unit_103", Team::Player2, {5, 0, 0}); // Champion
	UnitActor* warlord = Spawn("Unit_105", Team::Player2, {7, 0, 0});  // Unique
	// The comma operator sets the stat and then returns the result, so each blow prepares its own
	// stat when the loop calls it. The far bonus multiplies by whole units of distance, at most
	// 10: 20 + 20 x 0.1 x 3 = 26 at 3.9 units, and 12.7 units count as 10, giving 40.
	struct Case
	{
		const char* what;
		std::function<int()> blow;
		int expected;
	} cases[] = {
	    {"critical 2 x 10",
	     [&] { return SetStat(hero, StatsType::CriticalDamage, 2.0f), UtilDamage::Critical(*hero, 10); }, 20},
	    {"critical 1.5 x 7 truncates 10.5",
	     [&] { return SetStat(hero, StatsType::CriticalDamage, 1.5f), UtilDamage::Critical(*hero, 7); }, 10},
	    {"far 0.1 at 12.7 units counts 10",
	     [&] { return SetStat(hero, StatsType::DamageBonusToFarUnit, 0.1f), UtilDamage::FarBonus(*hero, 20, 12.7f); },
	     40},
	    {"far 0.1 at 3.9 units counts 3",
	     [&] { return SetStat(hero, StatsType::DamageBonusToFarUnit, 0.1f), UtilDamage::FarBonus(*hero, 20, 3.9f); },
	     26},
	    {"far 0.2 at 2.6 units",
	     [&] { return SetStat(hero, StatsType::DamageBonusToFarUnit, 0.2f), UtilDamage::FarBonus(*hero, 10, 2.6f); },
	     14},
	    {"no far bonus without the stat",
	     [&] { return SetStat(hero, StatsType::DamageBonusToFarUnit, 0.0f), UtilDamage::FarBonus(*hero, 20, 9.0f); },
	     20},
	    {"elite 0.5 on a champion",
	     [&] {
		     // 10 x 1.5 = 15. The bonus depends on the victim's grade as well as the attacker's
		     // stat, which is why champion, unique and normal units are all tried.
		     return SetStat(hero, StatsType::DamageBonusToEliteUnit, 0.5f), UtilDamage::EliteBonus(hero, *champion, 10);
	     },
	     15},
	    {"elite 0.25 on a unique truncates 8.75",
	     [&]
	     { return SetStat(hero, StatsType::DamageBonusToEliteUnit, 0.25f), UtilDamage::EliteBonus(hero, *warlord, 7); },
	     8},
	    {"elite 0.01 is no bonus: it must exceed 0.01",
	     [&] {
		     return SetStat(hero, StatsType::DamageBonusToEliteUnit, 0.01f),
		            UtilDamage::EliteBonus(hero, *champion, 10);
	     },
	     10},
	    {"elite bonus never on a normal grade",
	     [&]
	     { return SetStat(hero, StatsType::DamageBonusToEliteUnit, 0.5f), UtilDamage::EliteBonus(hero, *slime, 10); },
	     10},
	    {"reduction 0.25 of 10 takes (int)2.5 = 2",
	     [&] { return SetStat(slime, StatsType::DamageReduction, 0.25f), UtilDamage::Reduced(*slime, 10, false); }, 8},
	    {"an execution ignores the reduction",
	     [&] { return SetStat(slime, StatsType::DamageReduction, 0.25f), UtilDamage::Reduced(*slime, 10, true); }, 10},
	    {"a negative reduction adds nothing",
	     [&] { return SetStat(slime, StatsType::DamageReduction, -0.5f), UtilDamage::Reduced(*slime, 10, false); }, 10},
	    {"a reduction above 1 blocks, it never heals",
	     [&] { return SetStat(slime, StatsType::DamageReduction, 1.5f), UtilDamage::Reduced(*slime, 10, false); }, 0},
	    {"single precision: 10 x 0.7 is 7",
	     [&] { return SetStat(slime, StatsType::DamageReduction, 0.3f), UtilDamage::Reduced(*slime, 10, false); }, 7},
	};
	// For reductions the part taken off is truncated, not the part that remains: 10 - (int)2.5 =
	// 8, where truncating 7.5 would give 7. The unit therefore takes the larger of the two.
	for (const Case& c : cases)
		EXPECT_EQ(c.blow(), c.expected) << c.what;
}

TEST_F(DamageTest, ABlowOnAnEliteTakesTheBonusThenTheReduction)
{
	UnitActor* champion = Spawn("Unit_103", Team::Player2, {3, 0, 0});
	SetStat(hero, StatsType::DamageBonusToEliteUnit, 0.5f);
	SetStat(champion, StatsType::DamageReduction, 0.25f);
	// The HP is read from the unit, so the test does not depend on the number in the unit table.
	const int before = champion->CurrentHp();

	// The three flags are critical, execution and siblicide, in that order.
	champion->TakeDamage(hero, 10, false, false, false);
	EXPECT_EQ(before - champion->CurrentHp(), 12) << "10 -> 15 -> less (int)3.75";
	EXPECT_EQ(run->accDamage, 12);
	champion->TakeDamage(hero, 10, false, true, false);
	EXPECT_EQ(before - champion->CurrentHp(), 27) << "an execution: 15, unreduced";
	EXPECT_EQ(run->accDamage, 12) << "executions are not counted";
	// Must be fatal, since the next line indexes the second text.
	ASSERT_EQ(run->damageTexts.size(), 2u);
	EXPECT_EQ(run->damageTexts[1].bits, DamageBit::Execution);

	hero->TakeDamage(champion, 5, false, false, false);
	EXPECT_EQ(run->accDamage, 12) << "damage to the hero is not the hero's damage";
	EXPECT_EQ(run->takenDamage, 5);
}

TEST_F(DamageTest, AHitFlashesAndFadesIn0_33Seconds)
{
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {3, 0, 0});
	int hits = 0;
	// Adds 1 only when the attacker passed to the event is the hero, so a wrong argument fails the
	// count too.
	slime->onHit.Add([&](UnitActor* by) { hits += by == hero; });
	slime->TakeDamage(hero, 1, false, false, false);
	EXPECT_EQ(hits, 1);
	const auto blend = [&] { return slime->bodyRenderer->HitBlend(); };
	// Half of 0.33 s, where a linear fade stands at 0.5. The tolerance of 0.07 is about 0.023 s of
	// fading and absorbs the step of a frame.
	Seconds(0.165);
	EXPECT_NEAR(blend(), 0.5f, 0.07f);
	Seconds(0.3);
	EXPECT_FLOAT_EQ(blend(), 0.0f);
}

TEST_F(DamageTest, HiddenAndInvincibleUnitsTakeNothingAndShowTheMark)
{
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {3, 0, 0});
	const int full = slime->CurrentHp();
	// Hiding and invincibility are switched on one after the other, never together, so each has to
	// block its blow alone.
	slime->SetHide(true);
	EXPECT_FLOAT_EQ(slime->bodyRenderer->Properties().GetFloat("_Alpha"), 0.5f);
	slime->TakeDamage(hero, 5, false, false, false);
	slime->SetHide(false);
	slime->isInvincible = true;
	// Flagged as an execution, which passes a damage reduction but not invincibility.
	slime->TakeDamage(hero, 5, false, true, false);
	EXPECT_EQ(slime->CurrentHp(), full);
	EXPECT_EQ(run->invincibleTexts, 2);
	EXPECT_EQ(run->accDamage, 0);
}

TEST_F(DamageTest, ALethalCriticalBlowRunsTheKillInOrder)
{
	WithLoot();
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {3, 0, 0});
	// The spec gives the skill its condition, so it is in place before the skill is added.
	specs["Skill_106"] = {ActiveCondition::ConditionProbKill};
	hero->AddActiveSkill("Skill_106", 1);
	hero->onCritical.Add([&](UnitActor* victim) { log.push_back(victim == slime ? "critical" : "?"); });
	hero->onCriticalKill.Add([&](UnitActor*) { log.push_back("critical kill"); });
	hero->onKill.Add([&](UnitActor*) { log.push_back("kill event"); });
	slime->onHit.Add([&](UnitActor*) { log.push_back("hit"); });
	// The handlers log a question mark for an unexpected unit, so comparing the log checks the
	// arguments along with the order.
	slime->onDead.Add([&](UnitActor* killer) { log.push_back(killer == hero ? "dead" : "?"); });
	// Drops what spawning and adding the skill have logged, leaving only the entries of the kill.
	log.clear();

	// Critical, and far more than the slime's HP, so the critical events and the death come from
	// one call.
	slime->TakeDamage(hero, 1000, true, false, false);
	// The slime's own death skill (Skill_913, condition 11) fires before it leaves the registry.
	const std::vector<std::string> expected = {"critical",
	                                           "critical kill",
	                                           "kill 6",
	                                           "funnel",
	                                           "kill event",
	                                           "skill Skill_106 3",
	                                           "skill Skill_913 11",
	                                           "dead",
	                                           "release Skill_901",
	                                           "release Skill_913"};
	EXPECT_EQ(log, expected) << "no hit reaction on a killing blow; the victim's skills go after its death";
	EXPECT_EQ(Loot(), std::vector<std::string>{"Item_Exp_1"}) << "the slime's loot lies where it fell";
	EXPECT_EQ(slime->CurrentHp(), 0);
	EXPECT_TRUE(slime->IsDead());
	EXPECT_EQ(units->GetUnitCount(Team::Player2), 0);
}

TEST_F(DamageTest, ADeadUnitTakesNoSecondDeath)
{
	WithLoot();
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {3, 0, 0});
	int deaths = 0;
	slime->onDead.Add([&](UnitActor*) { ++deaths; });
	// The first blow kills. The second blow, Dead and KillUnit are three further ways to the same
	// death, and each must find the unit dead and change nothing.
	slime->TakeDamage(hero, 1000, false, false, false);
	slime->TakeDamage(hero, 1000, false, false, false);
	slime->Dead(hero, false);
	units->KillUnit(slime, hero);
	EXPECT_EQ(deaths, 1);
	EXPECT_EQ(run->kills.size(), 1u);
	EXPECT_EQ(Loot().size(), 1u) << "one death, one loot";
	EXPECT_EQ(run->accDamage, 1000) << "the killing blow counts whole; the blows on the corpse do not";
}

TEST_F(DamageTest, ASkillAnsweringTheBlowDoesNotSwallowTheDeath)
{
	specs["Skill_102"] = {ActiveCondition::ConditionCooldownAndHit};
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {3, 0, 0});
	slime->AddActiveSkill("Skill_102", 1);
	log.clear();
	// Not lethal: the skill goes off inside TakeDamage, and the rest of the blow still has to be
	// carried out after it.
	slime->TakeDamage(hero, 5, false, false, false);
	EXPECT_EQ(Logged("skill Skill_102"), 1);
	EXPECT_EQ(run->accDamage, 5) << "the blow still counts";

	// Now the skill answers a blow that also takes the last HP. Its activation must not end the
	// call before the death is handled.
	slime->TakeDamage(hero, 1000, false, false, false);
	EXPECT_EQ(Logged("skill Skill_102"), 2);
	EXPECT_TRUE(slime->IsDead()) << "left at 0 HP alive it would keep its room from ending";
	EXPECT_EQ(units->GetUnitCount(Team::Player2), 0);
}

TEST_F(DamageTest, KillsCountForTheKillersSideOrForTheVictimsEnemiesOnASiblicide)
{
	UnitActor* a = Spawn("Unit_101", Team::Player2, {3, 0, 0});
	UnitActor* b = Spawn("Unit_101", Team::Player2, {5, 0, 0});
	UnitActor* c = Spawn("Unit_101", Team::Player2, {7, 0, 0});
	// Attacker and victim are on the same team in both blows, and only the last flag differs. With
	// it the kill goes to Player1, the enemy of the victim's team, and without it to Player2, the
	// attacker's own.
	b->TakeDamage(a, 1000, false, false, true);
	c->TakeDamage(a, 1000, false, false, false);
	ASSERT_EQ(run->kills.size(), 2u);
	EXPECT_EQ(run->kills[0], Team::Player1) << "a siblicide counts for the victim's enemies";
	EXPECT_EQ(run->kills[1], Team::Player2);
	EXPECT_EQ(Logged("funnel"), 0) << "only the hero's side makes the first kill";
	EXPECT_EQ(run->accDamage, 0);
}

TEST_F(DamageTest, ADeathWithoutAKillerCountsNothingButStillDropsLoot)
{
	WithLoot();
	MonsterActor* slime = Spawn<MonsterActor>("Unit_101", Team::Player2, {3, 0, 0});
	// Everything that credits a killer has to cope with null here, while the loot depends on the
	// victim alone.
	slime->Dead(nullptr, false);
	EXPECT_TRUE(slime->IsDead());
	EXPECT_TRUE(run->kills.empty());
	EXPECT_EQ(Logged("funnel"), 0);
	EXPECT_EQ(Loot().size(), 1u);
	EXPECT_EQ(slime->GetState(), UnitState::Dead);
	EXPECT_FLOAT_EQ(MonsterActor::DeathEffectAngle({0, 0, 0}, nullptr), 0.0f) << "no killer, no turn";
}

TEST_F(DamageTest, TheDeathEffectTurnsAwayFromTheKiller)
{
	// Seen from the origin, the way from this killer is straight up, which is angle 0. From the
	// killer on the left it points right, which is -90, as angles grow counterclockwise.
	UnitActor* below = Spawn("Unit_101", Team::Player2, {0, -5, 0});
	UnitActor* left = Spawn("Unit_101", Team::Player2, {-5, 0, 0});
	EXPECT_NEAR(MonsterActor::DeathEffectAngle({0, 0, 0}, below), 0.0f, 1e-3f);
	EXPECT_NEAR(MonsterActor::DeathEffectAngle({0, 0, 0}, left), -90.0f, 1e-3f);
}

TEST_F(DamageTest, DamageTicksOfHeldBuffsUseTheirSourcesDamage)
{
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {3, 0, 0});
	SetStat(hero, StatsType::Damage, 15.0f);
	DamageTick& poison = Buffs(slime).ticks["Buff_Poison"];
	// Written straight into the holder: the start time, the source and the share of its damage.
	// Ticks are counted from that start time.
	poison = {Time::GameTime(), UnitRef(hero), 0.5f};
	const int full = slime->CurrentHp();
	Seconds(0.95);
	EXPECT_EQ(slime->CurrentHp(), full) << "the first tick comes after BlazeTicks";
	// Brings the total to 1.05 s, just past the first tick.
	Seconds(0.1);
	EXPECT_EQ(slime->CurrentHp(), full - 7) << "(int)(15 x 0.5)";
	EXPECT_GT(Buffs(slime).updates, 0);

	// A source whose life ended deals nothing, even when its object lives on as another unit.
	UnitActor* other = Spawn("Unit_101", Team::Player2, {6, 0, 0});
	Buffs(slime).ticks["Buff_Burn"] = {Time::GameTime(), UnitRef(other), 1.0f};
	// The same object begins another life, so the reference stored by the burn no longer stands
	// for a valid source.
	other->Init("Unit_102", 1, Team::Player2);
	// From 1.05 s to 2.15 s, which holds the second poison tick and would have held the first of
	// the burn: 7 + 7 = 14.
	Seconds(1.1);
	EXPECT_EQ(slime->CurrentHp(), full - 14) << "the poison ticked again, the burn did not";
}

TEST_F(DamageTest, AProjectileDamagesOverTimeFromItsFirstTouchWhileTheUnitIsValid)
{
	UnitActor* orc = Spawn("Unit_103", Team::Player2, {3, 0, 0});
	// No chance of a critical keeps the first ticks exact. The factor 2 is set now but takes
	// effect only once the chance is raised to 1 below.
	SetStat(hero, StatsType::CriticalProb, 0.0f);
	SetStat(hero, StatsType::CriticalDamage, 2.0f);
	Engine::GameObject* patch = Engine::GameObject::Create("Proj_Patch");
	const int full = orc->CurrentHp();

	orc->StartDotDamage(patch, hero, 4, true, true);
	EXPECT_EQ(orc->CurrentHp(), full - 4) << "the first tick at once; the blow's own flags are not used";
	// While a routine runs, another touch raises the count and replaces the damage, so the next
	// tick deals 6 instead of 4.
	orc->StartDotDamage(patch, hero, 6, false, false);
	EXPECT_EQ(orc->CurrentHp(), full - 4) << "a second touch starts no second routine";
	ASSERT_EQ(orc->GetTickTable().count("Proj_Patch"), 1u);
	EXPECT_EQ(orc->GetTickTable().at("Proj_Patch").count, 2);
	// Ends one of the two touches. The routine goes on, and the tick that follows brings the loss
	// to 4 + 6 = 10.
	orc->EndDotDamage(patch);
	Seconds(1.05);
	EXPECT_EQ(orc->CurrentHp(), full - 10) << "a tick every BlazeTicks, of the latest damage";

	// Raised while the routine runs, so the chance is looked up at each tick and not fixed at the
	// first touch: 6 x 2 = 12 more, 22 in all.
	SetStat(hero, StatsType::CriticalProb, 1.0f);
	Seconds(1.0);
	EXPECT_EQ(orc->CurrentHp(), full - 22) << "a critical tick: CriticalDamage times as much";

	// The table is keyed by the object's name. The new name would add an entry, so a size of 1
	// shows that the hidden unit ignored the touch.
	orc->SetHide(true);
	orc->StartDotDamage(Engine::GameObject::Create("Proj_Other"), hero, 5, false, false);
	orc->StartDotDamage(nullptr, hero, 5, false, false);
	EXPECT_EQ(orc->GetTickTable().size(), 1u) << "a hidden unit or no object: nothing counted";
	orc->SetHide(false);

	orc->Release();
	EXPECT_TRUE(orc->GetTickTable().empty());
	// Read after the release, so that only a tick still running could change it.
	const int released = orc->CurrentHp();
	Seconds(2.1);
	EXPECT_EQ(orc->CurrentHp(), released) << "the release stopped the ticks";

	// The ticks end with the unit's life.
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {5, 0, 0});
	SetStat(hero, StatsType::CriticalProb, 0.0f);
	// The immediate first tick is lethal. The entry stays in the table, but its routine has to
	// stop once the unit is no longer valid.
	slime->StartDotDamage(patch, hero, 1000, false, false);
	EXPECT_FALSE(UtilUnit::IsValid(slime));
	Seconds(1.1);
	EXPECT_FALSE(slime->GetTickTable().at("Proj_Patch").routine.IsRunning());
}

TEST(EnumExtensionTest, ATeamIsTheAllyOfItselfOnly)
{
	// These are checked while compiling, which also requires IsAlly to stay constexpr. The last
	// check makes the same call at run time.
	static_assert(EnumExtension::IsAlly(Team::Player1, Team::Player1));
	static_assert(!EnumExtension::IsAlly(Team::Player1, Team::Player2));
	static_assert(!EnumExtension::IsAlly(Team::Player2, Team::Player3));
	EXPECT_TRUE(EnumExtension::IsAlly(Team::Player3, Team::Player3));
}
