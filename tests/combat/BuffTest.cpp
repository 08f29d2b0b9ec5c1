/*
 * Puts real buffs on spawned units and checks stacking, expiry, damage ticks, stat bundles,
 * transparency and what the end of a life does to them. Tests add buffs through Held, or let a
 * rebirth give one, then let simulated time pass with Seconds and read HP, stats, alpha or the
 * counters of the run. Waits land a little beyond or short of a boundary, so changing a duration
 * means moving its waits too.
 */
#include <limits>

#include "UnitTestSupport.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/combat/buffs/BuffStatus.h"
#include "game/combat/buffs/Buff_Berserk.h"
#include "game/combat/common/GameConfig.h"
#include "game/combat/common/ShaderKeys.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/MonsterActor.h"

using namespace Engine;

namespace
{
// The largest finite float, a duration no test can outlast: a buff added with it ends by removal
// or by the end of its holder's life, not by time.
constexpr float kForever = std::numeric_limits<float>::max();

/// Units holding their real buffs, with the pools the rage effect comes from.
class BuffTest : public UnitTest
{
protected:
	void SetUp() override
	{
		UnitTest::SetUp();
		// Must come before the spawns: Held casts each unit's buffStatus to BuffStatus without a
		// check, which holds only for units created after this call.
		BuffStatus::Install();
		WithLoot();
		hero = Spawn<HeroActor>("Unit_1", Team::Player1, {0, 0, 0});
		slime = Sturdy(Spawn<MonsterActor>("Unit_101", Team::Player2, {3, 0, 0}));
		ASSERT_TRUE(hero && slime);
	}
	static BuffStatus& Held(UnitActor* unit) { return *static_cast<BuffStatus*>(unit->buffStatus.get()); }
	/// Enough HP to take a few ticks.
	static MonsterActor* Sturdy(MonsterActor* monster)
	{
		// The maximum goes up before the current HP, so that 1000 is within range when it is set.
		// Tests compare with the literal 1000 afterwards.
		monster->stats.Health().BaseValue = 1000.0f;
		monster->SetCurrentHp(1000);
		return monster;
	}
	static float Alpha(const UnitActor* unit)
	{
		return unit->bodyRenderer->Properties().GetFloat(ShaderKeys::MAIN_ALPHA);
	}

	HeroActor* hero = nullptr;
	MonsterActor* slime = nullptr;
};
} // namespace

TEST_F(BuffTest, AddingAgainRestartsTheTimeTakesTheValueAndKeepsTheFirstSource)
{
	MonsterActor* other = Spawn<MonsterActor>("Unit_101", Team::Player2, {5, 0, 0});
	Held(slime).AddBuff(hero, "Buff_Poison", 5.0f, 0.5f);
	// Read with no frame in between, so it equals the moment of the first add. The later adds must
	// not move startTime.
	const double started = Time::GameTime();
	Seconds(0.5);
	// 4.5 s of the first add are left here. Ending at 2.0 shows that the new time replaces the old
	// one even when it is shorter, rather than the longer being kept.
	Held(slime).AddBuff(other, "Buff_Poison", 2.0f, 0.8f);
	Held(slime).AddBuff(other, "Buff_Poison", 2.0f, 0.8f);

	const BuffData* poison = Held(slime).GetBuff("Buff_Poison");
	ASSERT_NE(poison, nullptr);
	EXPECT_EQ(poison->stack, 3);
	EXPECT_FLOAT_EQ(poison->time, 2.0f);
	EXPECT_FLOAT_EQ(poison->maxTime, 2.0f);
	EXPECT_FLOAT_EQ(poison->value, 0.8f);
	EXPECT_EQ(poison->Source, hero) << "the first adder stays the source";
	EXPECT_DOUBLE_EQ(poison->startTime, started);

	Held(slime).RemoveBuff("Buff_Poison");
	EXPECT_EQ(Held(slime).GetBuff("Buff_Poison")->stack, 2) << "a removal takes one stack, time is left";
	// Two stacks remain, so only the 2.0 s running out can end the buff here.
	Seconds(2.1);
	EXPECT_FALSE(Held(slime).HasBuff("Buff_Poison")) << "running out ends it whatever its stack";
}

TEST_F(BuffTest, RemovalsEndABuffOnceNoStackIsLeft)
{
	Held(slime).AddBuff(hero, "Buff_Burn", kForever, 0.5f);
	Held(slime).AddBuff(hero, "Buff_Burn", kForever, 0.5f);
	Held(slime).RemoveBuff("Buff_Burn");
	EXPECT_TRUE(Held(slime).HasBuff("Buff_Burn"));
	Held(slime).RemoveBuff("Buff_Burn");
	EXPECT_FALSE(Held(slime).HasBuff("Buff_Burn"));
}

TEST_F(BuffTest, DamageOverTimeTicksEverySecondForTheSourcesDamageTimesTheValue)
{
	// 15 x 0.5 = 7.5, which truncates to 7 HP a tick, so rounding would show as 8.
	hero->stats.Damage().BaseValue = 15.0f;
	std::vector<MonsterActor*> targets;
	for (std::string_view key : UnitActor::kDamageTickBuffs)
	{
		// One target for each key, so a buff that fails to tick cannot hide behind the damage of
		// another.
		MonsterActor* target = Sturdy(Spawn<MonsterActor>("Unit_101", Team::Player2, {5, 2.0f * targets.size(), 0}));
		Held(target).AddBuff(hero, key, kForever, 0.5f);
		targets.push_back(target);
	}
	Seconds(0.9);
	for (MonsterActor* target : targets)
		EXPECT_EQ(target->CurrentHp(), 1000) << "no tick before a whole second";
	Seconds(0.2);
	for (MonsterActor* target : targets)
		EXPECT_EQ(target->CurrentHp(), 993) << "(int)(15 x 0.5)";
	// 2.1 s in all: the ticks at 1 s and 2 s have fallen, 1000 - 7 - 7 = 986.
	Seconds(1.0);
	for (size_t i = 0; i < targets.size(); ++i)
	{
		EXPECT_EQ(targets[i]->CurrentHp(), 986) << UnitActor::kDamageTickBuffs[i];
		EXPECT_TRUE(Held(targets[i]).HasBuff(UnitActor::kDamageTickBuffs[i])) << "a projectile's buff never runs out";
	}
	// The 5 is the number of keys in kDamageTickBuffs, and has to follow it when a ticking buff is
	// added.
	EXPECT_EQ(run->accDamage, 5 * 14) << "ticks count as the hero's damage";
}

TEST_F(BuffTest, AGoneSourceDealsNothingUntilANewAdderTakesOver)
{
	MonsterActor* poisoner = Spawn<MonsterActor>("Unit_101", Team::Player2, {6, 0, 0});
	Held(slime).AddBuff(poisoner, "Buff_Poison", kForever, 1.0f);
	// Init begins a new life on the same object. The pointer held by the buff would still match,
	// so the source has to be told apart by its life and not by its address.
	poisoner->Init("Unit_101", 1, Team::Player2);
	Seconds(1.1);
	EXPECT_EQ(slime->CurrentHp(), 1000) << "the poisoner's life ended; its object is another unit now";

	// With the first source gone the new adder replaces it, unlike a living source, which stays.
	// The next second holds exactly one tick, for the hero's full damage as the value is 1.0.
	Held(slime).AddBuff(hero, "Buff_Poison", kForever, 1.0f);
	Seconds(1.0);
	EXPECT_EQ(slime->CurrentHp(), 1000 - static_cast<int>(hero->stats.Damage()));
	EXPECT_EQ(Held(slime).GetBuff("Buff_Poison")->Source, hero);
}

TEST_F(BuffTest, RageGivesTheHeroItsBundleAndEffectUntilItRunsOut)
{
	// Taken before the buff, to serve both as the base of the factors and as the values to return
	// to.
	const float damage = hero->stats.Damage(), speed = hero->stats.MoveSpeed();
	Held(hero).AddBuff(hero, "Buff_Berserk_1", 1.0f, 0.0f);
	EXPECT_FLOAT_EQ(hero->stats.Damage(), damage * 1.3f) << "Stats_3001";
	EXPECT_FLOAT_EQ(hero->stats.MoveSpeed(), speed * 1.1f);
	EXPECT_FLOAT_EQ(hero->GetNavMeshAgent()->GetSpeed(), speed * 1.1f);
	// A dynamic_cast gives null for a missing buff or one of another class, and the assertion then
	// stops the test before the effect is read.
	const auto* rage = dynamic_cast<const Buff_Berserk*>(Held(hero).GetBuff("Buff_Berserk_1"));
	ASSERT_TRUE(rage && rage->EffectObject);
	// Kept apart from the buff, which is gone by the time the effect is checked again. The pooled
	// object itself stays and is only switched off.
	Transform* effect = rage->EffectObject.Get();
	EXPECT_EQ(effect->GetParent(), hero->offsetSkill.Get());
	EXPECT_EQ(effect->GetLocalPosition(), Vector3::Zero());
	EXPECT_TRUE(effect->GetGameObject()->IsActiveSelf());

	Seconds(1.1);
	EXPECT_FALSE(Held(hero).HasBuff("Buff_Berserk_1"));
	EXPECT_FLOAT_EQ(hero->stats.Damage(), damage);
	EXPECT_FLOAT_EQ(hero->stats.MoveSpeed(), speed);
	EXPECT_FALSE(effect->GetGameObject()->IsActiveSelf()) << "back in the Ability pool";
}

TEST_F(BuffTest, RageOnAMonsterIsHeldAndTimedButChangesNothing)
{
	const float damage = slime->stats.Damage();
	Held(slime).AddBuff(hero, "Buff_Berserk_1", 0.3f, 0.0f);
	EXPECT_TRUE(Held(slime).HasBuff("Buff_Berserk_1"));
	EXPECT_FLOAT_EQ(slime->stats.Damage(), damage);
	EXPECT_FALSE(static_cast<const Buff_Berserk*>(Held(slime).GetBuff("Buff_Berserk_1"))->EffectObject);
	Seconds(0.4);
	EXPECT_FALSE(Held(slime).HasBuff("Buff_Berserk_1"));
}

TEST_F(BuffTest, ABuffRunningOutOnAnInvalidOwnerStillEnds)
{
	const float damage = hero->stats.Damage();
	Held(hero).AddBuff(hero, "Buff_Berserk_1", 0.5f, 0.0f);
	const Transform* effect =
	    static_cast<const Buff_Berserk*>(Held(hero).GetBuff("Buff_Berserk_1"))->EffectObject.Get();
	// Both buffs go on while their owners live, since a dead unit takes none.
	Held(slime).AddBuff(slime, "Buff_Invisible", 0.3f, 0.0f);
	hero->TakeDamage(slime, 100000, false, false, false);
	// Dead is called directly because the slime is hidden, and a hidden unit loses no HP to
	// TakeDamage.
	slime->Dead(hero, false);
	ASSERT_TRUE(hero->IsDead() && slime->IsDead());

	// Outlasts both durations, 0.5 s and 0.3 s, so each buff has to end on an owner that is
	// already dead.
	Seconds(0.6);
	EXPECT_FALSE(Held(hero).HasBuff("Buff_Berserk_1"));
	EXPECT_FLOAT_EQ(hero->stats.Damage(), damage) << "the rage bundle went with its buff";
	EXPECT_FALSE(effect->GetGameObject()->IsActiveSelf()) << "and so did its effect";
	EXPECT_FALSE(slime->IsHide) << "a dead unit does not stay hidden";
	EXPECT_FLOAT_EQ(Alpha(slime), 1.0f);
}

TEST_F(BuffTest, InvincibilityBlinksTheHeroAndBlocksEveryBlowUntilItEnds)
{
	Held(hero).AddBuff(hero, "Buff_Invincible", 1.0f, 0.0f);
	const int hp = hero->CurrentHp();
	hero->TakeDamage(slime, 50, false, false, false);
	EXPECT_EQ(hero->CurrentHp(), hp);
	EXPECT_EQ(run->invincibleTexts, 1);
	EXPECT_FLOAT_EQ(Alpha(hero), 0.0f) << "the blink starts hidden";
	Seconds(0.3);
	EXPECT_FLOAT_EQ(Alpha(hero), 1.0f) << "then shows";

	Seconds(0.8);
	EXPECT_FALSE(hero->isInvincible);
	EXPECT_FLOAT_EQ(Alpha(hero), 1.0f);
	// The same blow as before now lands, which shows that the buff and not some other stat stopped
	// the first one.
	hero->TakeDamage(slime, 50, false, false, false);
	EXPECT_EQ(hero->CurrentHp(), hp - 50);
}

TEST_F(BuffTest, InvisibilityHidesAnyUnitUntilItEnds)
{
	Held(slime).AddBuff(hero, "Buff_Invisible", 0.5f, 0.0f);
	EXPECT_TRUE(slime->IsHide);
	EXPECT_FLOAT_EQ(Alpha(slime), 0.5f);
	slime->TakeDamage(hero, 10, false, false, false);
	EXPECT_EQ(slime->CurrentHp(), 1000);
	Seconds(0.6);
	EXPECT_FALSE(slime->IsHide);
	EXPECT_FLOAT_EQ(Alpha(slime), 1.0f);
}

TEST_F(BuffTest, AHeroRisingFromARebirthIsInvincibleForThreeSecondsOfGameTime)
{
	hero->stats.Rebirth().BaseValue = 1.0f;
	hero->TakeDamage(slime, 100000, false, false, false);
	ASSERT_TRUE(hero->IsReviving());
	// Waits out both delays of the rebirth, during which game time stands still, plus 0.1 s. The
	// time scale must be back at 1 before the three seconds are measured.
	Seconds(GameConfig::DelayBeforeRebirth() + GameConfig::DelayAfterRebirth() + 0.1);
	EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
	// About 0.1 + 2.5 = 2.6 s of running time, still under three. The 0.8 s below brings it to
	// 3.4.
	Seconds(2.5);
	EXPECT_TRUE(hero->isInvincible) << "the frozen time did not count";
	Seconds(0.8);
	EXPECT_FALSE(hero->isInvincible);
}

TEST_F(BuffTest, OnlyTheElevenKeysMakeABuffAndOnlyAValidOwnerTakesOne)
{
	int made = 0;
	// Goes over the whole Buff table, so a row whose key gives no buff object is passed over and a
	// newly supported key changes the count.
	for (const auto& [key, row] : *Korvo::Table::Table::Buff::GetDictionary())
		made += BuffData::GetBuff(slime, hero, key) ? 1 : 0;
	EXPECT_EQ(made, 11);

	// Capturing has to start before the add, whose refusal is what gets logged.
	LogCapture captured;
	Held(hero).AddBuff(hero, "Buff_Berserk_2", 1.0f, 0.0f);
	EXPECT_TRUE(Held(hero).BuffDatas().empty());
	EXPECT_TRUE(captured.Contains("Buff_Berserk_2"));

	slime->Dead(hero, false);
	Held(slime).AddBuff(hero, "Buff_Invisible", 1.0f, 0.0f);
	EXPECT_FALSE(slime->IsHide) << "a dead unit takes no buff";
}

TEST_F(BuffTest, ANewLifeStartsWithoutTheBuffsOfTheLastOne)
{
	Held(slime).AddBuff(hero, "Buff_Invisible", kForever, 0.0f);
	Held(slime).AddBuff(hero, "Buff_Poison", kForever, 1.0f);
	// Neither buff can run out, so only Init can have cleared them. It must also undo what a buff
	// did to its unit, here the hiding.
	slime->Init("Unit_101", 1, Team::Player2);
	EXPECT_TRUE(Held(slime).BuffDatas().empty());
	EXPECT_FALSE(slime->IsHide);
}
