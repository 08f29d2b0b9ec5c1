/*
 * Checks the boss's meteor cast from the choice of points to the blows. GetPos picks walkable
 * points around the locked target, Cast_Meteor shows a RangeCircle at each, and the strike follows
 * after the warning. The tests count the circles shown and compare the hero's HP before and after.
 */
#include <cmath>

#include "SkillTestSupport.h"
#include "game/combat/skills/RangeCircle.h"
#include "game/combat/units/BossActor.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/UtilDamage.h"

using namespace Engine;

namespace
{
/// The hero on a 40 by 40 floor at the origin, and the Warlord beside it, locked on the hero
/// (asleep: it does not attack).
class BossMeteorTest : public SkillTest
{
protected:
	void SetUp() override
	{
		SkillTest::SetUp();
		Floor();
		hero = Spawn<HeroActor>("Unit_1", Team::Player1, {0, 0, 0});
		units->SetTagAs("Player", hero);
		boss = Spawn<BossActor>("Unit_105", Team::Player2, {6, 0, 0});
		ASSERT_NE(boss, nullptr);
		// GetPos works around this target and returns no points without one.
		boss->LockOnTarget = UnitRef(hero);
	}
	static size_t Markers() { return RangeCircle::Shown().size(); }

	HeroActor* hero = nullptr;
	BossActor* boss = nullptr;
};
} // namespace

TEST_F(BossMeteorTest, ItsSkillsAreItsBulletThunderAndMeteor)
{
	ASSERT_EQ(boss->GetActiveSkills().size(), 3u);
	EXPECT_EQ(boss->Bullet()->GetTableSkillLevelData()->group(), "Skill_905");
	EXPECT_EQ(boss->Thunder()->GetTableSkillLevelData()->group(), "Skill_906");
	EXPECT_EQ(boss->Meteor()->GetTableSkillLevelData()->group(), "Skill_907");
}

TEST_F(BossMeteorTest, MeteorPointsAreWalkableAroundTheTarget)
{
	boss->min = -5.0f;
	boss->max = 5.0f;
	boss->maxDistance = 1.0f;
	const auto points = boss->GetPos(10);
	// The whole square of offsets lies on the floor, so none of the ten points is lost.
	ASSERT_EQ(points.size(), 10u);
	for (const Vector3& point : points)
	{
		EXPECT_LE(std::abs(point.x), 5.0f + 1e-3f) << point.x;
		EXPECT_LE(std::abs(point.y), 5.0f + 1e-3f) << point.y;
	}

	// Off the floor everywhere: every try is dropped.
	boss->min = 30.0f;
	// The floor ends 20 units from the hero, so offsets from 30 up miss it even with a search
	// distance of 1.
	boss->max = 40.0f;
	EXPECT_TRUE(boss->GetPos(4).empty());
	boss->LockOnTarget = UnitRef();
	// Offsets from -5 reach the floor again, so the empty result now comes from the missing
	// target.
	boss->min = -5.0f;
	EXPECT_TRUE(boss->GetPos(4).empty()) << "no target, no points";
}

TEST_F(BossMeteorTest, EachMeteorWarnsForTwoSecondsThenStrikesWhereItFalls)
{
	boss->meteorCount = 3;
	// No spread: all three meteors fall on the hero, so each one hits.
	boss->min = boss->max = 0.0f;
	boss->meteorEndDelay = 0.5f;
	const RoutineHandle cast = boss->StartCoroutine(boss->Cast_Meteor());
	Frames(1);
	ASSERT_EQ(Markers(), 3u);
	for (const RangeCircle* marker : RangeCircle::Shown())
	{
		EXPECT_EQ(marker->GetTeam(), Team::Player2);
		EXPECT_FLOAT_EQ(marker->GetReach(), BossActor::kMeteorRadius);
		EXPECT_LT(Vector3::Distance(marker->GetTransform()->GetPosition(), hero->GetPosition()), 0.1f);
	}
	Seconds(0.5);
	EXPECT_FALSE(cast.IsRunning()) << "the cast ends after its delay; the meteors go on";

	const int before = hero->CurrentHp();
	// 0.5 + 1.3 = 1.8 s have passed, still inside the two seconds of warning. The next 0.4 s lead
	// to 2.2 s, past the strike.
	Seconds(1.3);
	EXPECT_EQ(hero->CurrentHp(), before) << "nothing falls during the warning";
	Seconds(0.4);
	EXPECT_EQ(Markers(), 0u);
	const auto* row = boss->Meteor()->GetTableSkillLevelData();
	// Converts to int twice, first the boss's damage with the meteor factor and then the row's
	// rate on top. Doing it in one step could differ by a point per meteor.
	const int blow =
	    UtilDamage::ToInt(row->damageRate() * UtilDamage::ToInt(boss->stats.Damage() * boss->meteorDamageMul));
	ASSERT_GT(blow, 0);
	EXPECT_EQ(before - hero->CurrentHp(), 3 * blow) << "three meteors on the hero";
}

TEST_F(BossMeteorTest, ABossThatFallsTakesItsMarkersAwayAndStrikesNothing)
{
	boss->meteorCount = 2;
	boss->min = boss->max = 0.0f;
	boss->StartCoroutine(boss->Cast_Meteor());
	Frames(1);
	ASSERT_EQ(Markers(), 2u);
	const int before = hero->CurrentHp();
	// Kills the boss while both warnings are still running.
	boss->TakeDamage(hero, 1000000, false, false, false);
	Frames(1);
	EXPECT_EQ(Markers(), 0u);
	// Runs past the two seconds of warning, so a strike that outlived the boss would show in the
	// hero's HP.
	Seconds(2.5);
	EXPECT_EQ(hero->CurrentHp(), before);
}
