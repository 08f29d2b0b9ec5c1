/*
 * Kills, revives and shoves units through the real UnitActor code, then checks health, time scale,
 * unit counts, kill reports and loot. The fixture puts a hero on a walkable floor, and each test
 * spawns its own enemies around it. Game time moves only when a test steps frames, so checks
 * placed right after a blow see what the blow did by itself.
 */
#include "UnitTestSupport.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/combat/common/GameConfig.h"
#include "game/combat/scene/GamePause.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/MonsterActor.h"

using namespace Engine;

namespace
{
class UnitLifeTest : public UnitTest
{
protected:
	// The base set-up has to come first: it resets the runtime and creates `units`, which the
	// tagging below uses. The assertion ends the set-up before a null hero could be tagged.
	void SetUp() override
	{
		UnitTest::SetUp();
		Floor();
		hero = Spawn<HeroActor>("Unit_1", Team::Player1, {0, 0, 0});
		ASSERT_NE(hero, nullptr);
		units->SetTagAs("Player", hero);
	}
	// Sets how many rebirths the unit is allowed, as the base value of a stat. The number already
	// used is the separate `rebirthCount`, which this leaves alone.
	static void GiveRebirths(UnitActor* unit, int count)
	{
		unit->stats.Rebirth().BaseValue = static_cast<float>(count);
	}
	// The damage is meant to exceed any health in these tests. `by` gets the credit: when the
	// slime kills the hero, the bridge records the slime's team, Player2.
	static void Kill(UnitActor* unit, UnitActor* by) { unit->TakeDamage(by, 100000, false, false, false); }
	/// The whole rebirth: both delays of real time.
	static void WaitOutRebirth() { Seconds(GameConfig::DelayBeforeRebirth() + GameConfig::DelayAfterRebirth() + 0.1); }

	HeroActor* hero = nullptr;
};
} // namespace

TEST_F(UnitLifeTest, AHeroWithARebirthFreezesTimeAtOneHpThenComesBackWhole)
{
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {3, 0, 0});
	GiveRebirths(hero, 1);
	// Read before the blow, because the rebirth is expected to restore exactly this value.
	const int full = hero->CurrentHp();
	Kill(hero, slime);
	// No frame has run since the blow, so the 1 HP, the freeze and the buff must all be in place
	// when TakeDamage returns.
	EXPECT_EQ(hero->CurrentHp(), 1);
	EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
	EXPECT_TRUE(hero->IsReviving());
	ASSERT_EQ(Buffs(hero).added.size(), 1u);
	EXPECT_EQ(Buffs(hero).added[0].key, "Buff_Invincible");
	EXPECT_FLOAT_EQ(Buffs(hero).added[0].time, 3.0f);
	EXPECT_EQ(units->GetUnitCount(Team::Player1), 1) << "a reviving unit stays registered";
	EXPECT_TRUE(run->kills.size() == 1 && run->kills[0] == Team::Player2) << "the death still counts";

	// This stops half a second past the first delay, so the freeze has to last into the second
	// one.
	Seconds(GameConfig::DelayBeforeRebirth() + 0.5);
	EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f) << "the delays run on real time";
	WaitOutRebirth();
	EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
	EXPECT_EQ(hero->CurrentHp(), full);
	EXPECT_FALSE(hero->IsDead());

	// The only rebirth is used up. The test buffs merely record Buff_Invincible, so it does not
	// shield the hero here.
	Kill(hero, slime);
	EXPECT_TRUE(hero->IsDead()) << "the second death is final";
	EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
	EXPECT_EQ(units->GetUnitCount(Team::Player1), 0);
	Seconds(2.0);
	EXPECT_TRUE(hero->GetGameObject()->IsActiveSelf()) << "the hero stays in the room when it dies";
}

TEST_F(UnitLifeTest, ARebirthNeverRestartsTimeUnderAnotherPause)
{
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {3, 0, 0});
	GiveRebirths(hero, 2);
	{
		// The popup's hold starts before the rebirth and outlasts it, so the two overlap. The
		// rebirth may drop only its own hold; the popup's goes when this block ends.
		GamePause popup;
		popup.Take();
		Kill(hero, slime);
		WaitOutRebirth();
		EXPECT_EQ(hero->CurrentHp(), hero->stats.Health()) << "revived";
		EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f) << "the popup still holds its pause";
	}
	EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f) << "the last hold lets time run";
}

TEST_F(UnitLifeTest, AKillDuringARebirthEndsItAndTheFreeze)
{
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {3, 0, 0});
	GiveRebirths(hero, 1);
	Kill(hero, slime);
	ASSERT_TRUE(hero->IsReviving());
	// Strikes again without a frame in between, while the hero is still reviving and has no
	// rebirth left.
	Kill(hero, slime);
	EXPECT_TRUE(hero->IsDead());
	EXPECT_FALSE(hero->IsReviving());
	EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
	// Runs past both delays so that a revival still pending would show up as restored health.
	WaitOutRebirth();
	EXPECT_EQ(hero->CurrentHp(), 0) << "the ended rebirth does not bring the dead back";
}

TEST_F(UnitLifeTest, APooledUnitGetsItsRebirthsBackInEveryLife)
{
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {3, 0, 0});
	// Init on the same object stands for reuse from a pool. If it left `rebirthCount` at 1 after
	// the first life, the one rebirth allowed would count as used and the first blow of the second
	// life would be final.
	for (int life = 0; life < 2; ++life)
	{
		slime->Init("Unit_101", 1, Team::Player2);
		GiveRebirths(slime, 1);
		EXPECT_EQ(slime->rebirthCount, 0) << "life " << life;
		Kill(slime, hero);
		EXPECT_TRUE(slime->IsReviving()) << "life " << life;
		WaitOutRebirth();
		Kill(slime, hero);
		EXPECT_TRUE(slime->IsDead());
	}
}

TEST_F(UnitLifeTest, AMonsterThatRevivesKeepsChasingAndDropsItsLootOnce)
{
	// Needed before any call to Loot, which reads `items`; that pointer is null until WithLoot has
	// run.
	WithLoot();
	MonsterActor* slime = Spawn<MonsterActor>("Unit_101", Team::Player2, {8, 0, 0});
	GiveRebirths(slime, 1);
	slime->WakeUp();
	// Lets the woken monster start its chase, so that Move after the blow means the chase went on.
	Frames(2);
	Kill(slime, hero);
	EXPECT_TRUE(Loot().empty()) << "no loot for a death it gets up from";
	EXPECT_EQ(slime->GetState(), UnitState::Move);
	WaitOutRebirth();
	EXPECT_EQ(slime->GetState(), UnitState::Move);
	Kill(slime, hero);
	EXPECT_EQ(slime->GetState(), UnitState::Dead);
	EXPECT_EQ(Loot().size(), 1u);
}

TEST_F(UnitLifeTest, KillAllIsFinalEvenForUnitsWithRebirths)
{
	WithLoot();
	UnitActor* a = Spawn("Unit_101", Team::Player2, {3, 0, 0});
	UnitActor* b = Spawn("Unit_102", Team::Player2, {5, 0, 0});
	GiveRebirths(a, 1);
	GiveRebirths(b, 1);
	// With a null killer the deaths are credited to nobody, yet each of the two units still drops
	// its loot.
	units->KillAll(Team::Player2, nullptr);
	EXPECT_TRUE(a->IsDead());
	EXPECT_TRUE(b->IsDead());
	EXPECT_EQ(units->GetUnitCount(Team::Player2), 0);
	EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f) << "nothing revives, nothing freezes";
	EXPECT_TRUE(run->kills.empty()) << "no killer, no kills";
	EXPECT_EQ(Loot().size(), 2u);
}

TEST_F(UnitLifeTest, AKnockbackPushesAwayFromTheSourceThenCoolsDown)
{
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {3, 0, 0});
	const float start = slime->GetPosition().x;
	// The hero stands at x = 0 and the slime at x = 3, so away from the source means towards
	// larger x.
	slime->TakeKnockbackAsync(hero, 2.0f);
	EXPECT_TRUE(slime->IsKnockedBack());
	Seconds(0.3);
	// 2 / 0.25 s = 8 units a second, 12 moves of a 0.02 s step.
	EXPECT_NEAR(slime->GetPosition().x - start, 1.92f, 1e-3f);
	EXPECT_NEAR(slime->GetPosition().y, 0.0f, 1e-3f);

	slime->TakeKnockbackAsync(hero, 2.0f);
	Seconds(0.1);
	EXPECT_NEAR(slime->GetPosition().x - start, 1.92f, 1e-3f) << "none while the cooldown runs";
	// Now 0.3 + 0.1 + 0.2 = 0.6 s have passed since the first push, and the cooldown must be over.
	Seconds(0.2);
	EXPECT_FALSE(slime->IsKnockedBack());
	slime->TakeKnockbackAsync(hero, 2.0f);
	Seconds(0.3);
	// The third push adds a full 1.92 to where the first one ended: 2 x 1.92 = 3.84.
	EXPECT_NEAR(slime->GetPosition().x - start, 3.84f, 1e-3f);
}

TEST_F(UnitLifeTest, SomeUnitsCannotBeKnockedBack)
{
	UnitActor* golem = Spawn("Unit_108", Team::Player2, {3, 0, 0}); // knockbackImmune
	golem->TakeKnockbackAsync(hero, 2.0f);
	EXPECT_FALSE(golem->IsKnockedBack());

	UnitActor* slime = Spawn("Unit_101", Team::Player2, {-3, 0, 0});
	// Has to exist before the call whose log line it should catch.
	LogCapture capture;
	slime->TakeKnockbackAsync(hero, 0.005f);
	EXPECT_TRUE(capture.Contains("No knockback!"));
	EXPECT_FALSE(slime->IsKnockedBack()) << "a refused knockback leaves no cooldown";
	// Long enough for a whole push, so a movement started by either refused call would show in the
	// exact positions below.
	Seconds(0.3);
	EXPECT_FLOAT_EQ(slime->GetPosition().x, -3.0f);
	EXPECT_FLOAT_EQ(golem->GetPosition().x, 3.0f);
}
