/*
 * Checks the bar over a unit: health fill, team colour, cooldown fill and hiding at death. The
 * tests change the unit or its fake skill, run a frame so that the HUD catches up, then read its
 * images.
 */
#include "UnitTestSupport.h"
#include "game/combat/scene/UIActorHUD.h"

namespace
{
class ActorHudTest : public UnitTest
{
protected:
	static UIActorHUD* HudOf(UnitActor* unit)
	{
		UIActorHUD* hud = unit->GetComponentInChildren<UIActorHUD>();
		EXPECT_NE(hud, nullptr);
		return hud;
	}
};
} // namespace

TEST_F(ActorHudTest, EveryUnitShowsItsHealthAndItsBaseSkillsCooldown)
{
	// The fake skill reads this variable by reference, so changing it later changes the remaining
	// cooldown without a new skill.
	float cooldown = 0.25f;
	specs["Skill_901"] = {ActiveCondition::ConditionAttackAnim, 2.0f, {}, {}, [&] { return cooldown; }};
	UnitActor* slime = Spawn("Unit_101", Team::Player2);
	UnitActor* hero = Spawn("Unit_1", Team::Player1, {3, 0, 0});
	ASSERT_TRUE(slime && hero);
	UIActorHUD* hud = HudOf(slime);
	ASSERT_NE(hud, nullptr);
	EXPECT_EQ(hud->Unit(), slime);
	// The cast to int can drop a fraction of a hit point, hence the tolerance on the fill below.
	slime->SetCurrentHp(static_cast<int>(slime->stats.Health() * 0.5f));
	Frames(1);
	EXPECT_TRUE(hud->offset->IsActiveSelf());
	EXPECT_NEAR(hud->gauge->GetFillAmount(), 0.5f, 0.02f);
	EXPECT_EQ(hud->gauge->color, hud->enemyColor);
	EXPECT_FLOAT_EQ(hud->cooldown->GetFillAmount(), 0.125f) << "0.25 s of a 2 s cooldown";
	// 5 s left of a 2 s cooldown would be a fill of 2.5, which must be held at 1.
	cooldown = 5.0f;
	Frames(1);
	EXPECT_FLOAT_EQ(hud->cooldown->GetFillAmount(), 1.0f) << "full, not past full";

	UIActorHUD* heroHud = HudOf(hero);
	Frames(1);
	EXPECT_EQ(heroHud->gauge->color, heroHud->playerColor);
	EXPECT_FLOAT_EQ(heroHud->gauge->GetFillAmount(), 1.0f);
	EXPECT_FLOAT_EQ(heroHud->cooldown->GetFillAmount(), 0.0f) << "no skill, an empty gauge";
}

TEST_F(ActorHudTest, ADeadUnitHidesItsHudInTheNextFrame)
{
	UnitActor* slime = Spawn("Unit_101", Team::Player2);
	ASSERT_NE(slime, nullptr);
	UIActorHUD* hud = HudOf(slime);
	Frames(1);
	ASSERT_TRUE(hud->offset->IsActiveSelf());
	// Far more than the slime's health, so one blow kills it.
	slime->TakeDamage(nullptr, 100000, false, false, false);
	Frames(1);
	EXPECT_FALSE(hud->offset->IsActiveSelf());
	EXPECT_FALSE(slime->IsAlive());
}
