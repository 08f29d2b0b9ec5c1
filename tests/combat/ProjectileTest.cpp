/*
 * Fires projectiles at units in a headless scene and checks who is hurt, how the shots move and
 * when they end. Each test takes the skill rows written in SetUp, builds a ProjParam from one of
 * them, creates or initialises a shot with it, lets simulated time pass and then reads hit points,
 * buffs, headings or the active flag. An inactive game object stands for a shot that has ended.
 * The times and distances are chosen together with the rows' speeds, lifetimes and radii, so
 * changing a row can shift what several tests measure.
 */
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "SkillTestSupport.h"
#include "engine/Templates.h"
#include "engine/math/Mathf.h"
#include "game/combat/scene/EffectObject.h"
#include "game/combat/skills/UtilProj.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/UtilUnit.h"

using namespace Engine;
using Korvo::Table::Table;

namespace
{
/// A hero shooting at slimes lined up along the x axis at their bodies' height.
class ProjectileTest : public SkillTest
{
protected:
	// Registers the rows before any test reads them and fixes the hero's numbers: a base damage of
	// 1 and no chance of a critical hit, so that a blow has a predictable size. Tests that need
	// other stats overwrite them afterwards.
	void SetUp() override
	{
		SkillTest::SetUp();
		AddSkillRow("Test_Shot", {{"prefabProj", "Proj_Bullet"},
		                          {"moveSpeed", "10"},
		                          {"damageRate", "1"},
		                          {"lifeTime", "3"},
		                          {"target", "Enemy"},
		                          {"rangeRadius", "1"}});
		AddSkillRow("Test_Area", {{"prefabProj", "Proj_Explosion"},
		                          {"aoe", "TRUE"},
		                          {"rangeRadius", "2"},
		                          {"damageRate", "1"},
		                          {"lifeTime", "0.5"}});
		AddSkillRow("Test_Burn", {{"prefabProj", "Proj_FlamePatch"},
		                          {"aoe", "TRUE"},
		                          {"dotDamage", "TRUE"},
		                          {"buff", "Buff_Burn"},
		                          {"damageRate", "0.3"},
		                          {"lifeTime", "1"},
		                          {"rangeRadius", "1"}});
		// Has neither a moveSpeed nor a lifeTime, so the length of its life has to come from
		// somewhere other than the row.
		AddSkillRow("Test_Still", {{"prefabProj", "Proj_Enemy_Small"}, {"damageRate", "1"}, {"rangeRadius", "1"}});
		AddSkillRow("Test_Hit", {{"condition", "ConditionProbHit"}, {"conditionValue", "1"}});
		hero = Spawn<HeroActor>("Unit_1", Team::Player1, {0, 0, 0});
		units->SetTagAs("Player", hero);
		hero->stats.Damage().BaseValue = 1.0f;
		hero->stats.CriticalProb().BaseValue = 0.0f;
	}
	// Reads level 1 of a group and dereferences the result at once, so the group must already have
	// been added with AddSkillRow.
	static const Korvo::Table::TableSkillLevelData& Row(const char* group)
	{
		return *Table::SkillLevel::GetData(group, 1);
	}
	/// Slimes standing at these x with their bodies on the line y = kLine.
	std::vector<UnitActor*> Slimes(std::initializer_list<float> xs)
	{
		std::vector<UnitActor*> slimes;
		for (float x : xs)
		{
			UnitActor* slime = Spawn("Unit_101", Team::Player2, {x, 0, 0});
			// The height of the body's centre is measured while the slime stands at y = 0, which
			// makes it the offset from its position. A centre at 0.5, for example, would put the
			// slime at 0.3 - 0.5 = -0.2, and its body then sits exactly on the line.
			const float body = slime->GetCollider2D()->GetWorldShape().center.y;
			slime->SetPosition({x, kLine - body, 0});
			slimes.push_back(slime);
		}
		return slimes;
	}
	/// A shot of a row by the hero from `start` along `direction`.
	SkillObjectProj* Shoot(const char* group, Vector3 start, Vector3 direction, int pierce = 0, int bounce = 0,
	                       UnitActor* owner = nullptr)
	{
		// The owner decides both the damage and the target: without one the hero shoots, and the
		// shot is aimed at the enemy of the owner's team. The damage is cut to a whole number
		// before it goes into the parameters.
		owner = owner ? owner : hero;
		ProjParam param =
		    UtilProj::GetParam(Row(group), static_cast<int>(owner->stats.Damage()), 1.0f, 0.0f, 1.0f, bounce, pierce,
		                       UtilUnit::GetEnemy(owner->GetTeam()), start, direction, GameHierachy::Bullet(), nullptr);
		return UtilProj::Create(owner, param);
	}
	// Counts the slimes below full health, not the blows, so a slime hit twice still adds 1. The
	// health stat is cut to an int because hit points are whole numbers.
	static int Hurt(const std::vector<UnitActor*>& slimes)
	{
		int hurt = 0;
		for (const UnitActor* slime : slimes)
			hurt += slime->CurrentHp() < static_cast<int>(slime->stats[StatsType::Health]);
		return hurt;
	}
	// Works for pooled and unpooled shots alike, since both are deactivated when they end.
	static bool IsOut(const SkillObjectProj* shot) { return shot->GetGameObject()->IsActiveSelf(); }
	// The angle of the shot's up axis in degrees, counted from the x axis. A shot flying along (1,
	// 1) has its up axis there and gives 45; one flying along (1, 0) gives 0.
	static float Heading(const SkillObjectProj* shot)
	{
		const Vector3 up = shot->GetTransform()->Up();
		return std::atan2(up.y, up.x) * Mathf::Rad2Deg;
	}

	static constexpr float kLine = 0.3f;
	HeroActor* hero = nullptr;
};
} // namespace

// Five slimes stand in the way, more than either case can hurt, so the count shows where the shot
// stopped. A pierce of 2 lets it pass two units and end on the third, hence 3 hurt.
TEST_F(ProjectileTest, APierceCountsTheUnitsAShotPassesThrough)
{
	struct Case
	{
		int pierce;
		int hurt;
	} cases[] = {{0, 1}, {2, 3}};
	for (const Case& c : cases)
	{
		const std::vector<UnitActor*> slimes = Slimes({2, 3, 4, 5, 6});
		SkillObjectProj* shot = Shoot("Test_Shot", {0, kLine, 0}, {1, 0, 0}, c.pierce);
		// At speed 10 the shot could cover 10 units, well past the last slime at 6. Its lifetime
		// of 3 s is not over yet, so a shot that is gone by now was ended by its hits.
		Seconds(1.0);
		EXPECT_EQ(Hurt(slimes), c.hurt) << "pierce " << c.pierce;
		EXPECT_FALSE(IsOut(shot)) << "used up, back in its pool";
		// The next case lines up new slimes at the same places; the old ones must be out of the
		// way or they would take its hits.
		for (UnitActor* slime : slimes)
			slime->GetGameObject()->SetActive(false);
	}
}

TEST_F(ProjectileTest, AnAreaStrikeHurtsEveryoneInItOnceAndIsNeverUsedUp)
{
	const std::vector<UnitActor*> slimes = Slimes({-1, 0.5f, 1.5f, 8});
	SkillObjectProj* blast = Shoot("Test_Area", {0, kLine, 0}, {});
	EXPECT_TRUE(blast->IsFixed());
	// Well inside the lifetime of 0.5 s: the blast has had many frames in which to strike again,
	// and must not have done so. The second wait brings the total to 0.6 s, past its end.
	Seconds(0.3);
	EXPECT_EQ(Hurt(slimes), 3) << "the three within its two units";
	EXPECT_EQ(slimes[1]->CurrentHp(), static_cast<int>(slimes[1]->stats.Health()) - 1) << "once each";
	EXPECT_TRUE(IsOut(blast));
	EXPECT_EQ(blast->GetTransform()->GetPosition(), Vector3(0, kLine, 0)) << "it does not move";
	Seconds(0.3);
	EXPECT_FALSE(IsOut(blast)) << "its lifetime is over";
}

// The shot flies at 45 degrees with speed 10, so it moves about 7.07 units a second sideways.
// After 0.5 s it has covered about 3.5 of them, enough to have met the right wall once but not the
// left one.
TEST_F(ProjectileTest, AShotBouncesOffAWallByReflectionAndEndsAtTheWallAfter)
{
	Wall({3, 0}, {1, 40});
	Wall({-3, 0}, {1, 40});
	SkillObjectProj* shot = Shoot("Test_Shot", {0, 0, 0}, Vector3(1, 1, 0).Normalized(), 0, 1);
	EXPECT_NEAR(Heading(shot), 45.0f, 1e-3f);
	Seconds(0.5);
	ASSERT_TRUE(IsOut(shot));
	EXPECT_EQ(Effects("Effect_Reflect"), 1);
	// The reflection turns only the x part round: a direction of (0.71, 0.71) becomes (-0.71,
	// 0.71), which is 135 degrees.
	EXPECT_NEAR(Heading(shot), 135.0f, 1e-2f) << "mirrored on the wall's normal";
	EXPECT_EQ(shot->projParam.bounce, 0);
	Seconds(0.6);
	EXPECT_FALSE(IsOut(shot)) << "no bounce left at the second wall";
	EXPECT_EQ(Effects("Effect_Reflect"), 1) << "the spark of the second wall (the first one's is over)";
	std::vector<EffectObject*> sparks;
	// The count alone can't tell which wall a spark belongs to, so the positions are checked as
	// well.
	GameHierachy::Effect()->GetGameObject()->GetComponentsInChildren(sparks);
	for (const EffectObject* spark : sparks)
		EXPECT_LT(spark->GetTransform()->GetPosition().x, -2.0f) << "at the second wall";
}

// Each shot is looked at 0.05 s before and 0.05 s after its expected end. For Test_Still that
// means alive at 0.05 s and gone at 0.15 s; for Test_Area, whose row gives a lifetime, alive at
// 0.45 s and gone at 0.55 s.
TEST_F(ProjectileTest, AStillShotLivesItsTemplatesLengthWithoutALifetime)
{
	struct Case
	{
		const char* group;
		double lasts;
	} cases[] = {{"Test_Still", 0.1}, {"Test_Area", 0.5}};
	for (const Case& c : cases)
	{
		SkillObjectProj* shot = Shoot(c.group, {0, 5, 0}, {});
		Seconds(c.lasts - 0.05);
		EXPECT_TRUE(IsOut(shot)) << c.group;
		Seconds(0.1);
		EXPECT_FALSE(IsOut(shot)) << c.group;
	}
}

TEST_F(ProjectileTest, ACriticalHitMultipliesAndTheNextHitDrawsAgain)
{
	hero->stats.Damage().BaseValue = 10.0f;
	hero->stats.CriticalDamage().BaseValue = 2.0f;
	hero->stats.CriticalProb().BaseValue = 1.0f;
	const std::vector<UnitActor*> slimes = Slimes({2, 4});
	for (UnitActor* slime : slimes)
	{
		// Both slimes need enough health to survive, since the test reads the exact damage from
		// what is left.
		slime->stats.Health().BaseValue = 100.0f;
		slime->SetCurrentHp(100);
	}
	SkillObjectProj* shot = Shoot("Test_Shot", {0, kLine, 0}, {1, 0, 0}, 1);
	// The first draw is made when the shot is created, so setting the chance to 0 afterwards can't
	// change the first hit. The draw for the second slime comes later and sees the 0.
	EXPECT_TRUE(shot->IsCritical);
	hero->stats.CriticalProb().BaseValue = 0.0f;
	Seconds(1.0);
	EXPECT_EQ(slimes[0]->CurrentHp(), 80) << "10 × 2";
	EXPECT_EQ(slimes[1]->CurrentHp(), 90) << "drawn again, not critical";
	ASSERT_EQ(run->damageTexts.size(), 2u);
	EXPECT_EQ(run->damageTexts[0].bits, DamageBit::CriticalDamage);
	EXPECT_EQ(run->damageTexts[1].bits, DamageBit::Damage);
}

// The shot meets the edge of the body a little before the slime's centre at 7. The fraction of
// that distance is dropped: 6 whole units at 0.1 each give a factor of 1.6, and 20 × 1.6 = 32.
// Counting an exact 6.5 would give 33.
TEST_F(ProjectileTest, TheFarBonusCountsWholeUnitsFromTheStart)
{
	hero->stats.Damage().BaseValue = 20.0f;
	hero->stats.DamageBonusToFarUnit().BaseValue = 0.1f;
	const std::vector<UnitActor*> slimes = Slimes({7});
	slimes[0]->stats.Health().BaseValue = 100.0f;
	slimes[0]->SetCurrentHp(100);
	Shoot("Test_Shot", {0, kLine, 0}, {1, 0, 0});
	Seconds(1.0);
	EXPECT_EQ(slimes[0]->CurrentHp(), 100 - 32) << "met 6.x units out: (0.1 × 6 + 1) × 20";
}

// The first slime stays in the patch until the end, while the second walks in and out, so the
// buff's removal is seen for both reasons: leaving the patch, and the patch ending.
TEST_F(ProjectileTest, DamageOverTimeLastsAsLongAsTheContact)
{
	const std::vector<UnitActor*> slimes = Slimes({0.5f, 3});
	SkillObjectProj* patch = Shoot("Test_Burn", {0, kLine, 0}, {});
	Frames(2);
	TestBuffs& inside = Buffs(slimes[0]);
	ASSERT_EQ(inside.added.size(), 1u);
	EXPECT_EQ(inside.added[0].key, "Buff_Burn");
	// The buff gets the largest float as its time, so it doesn't run out by itself; losing contact
	// is what removes it.
	EXPECT_EQ(inside.added[0].time, std::numeric_limits<float>::max());
	EXPECT_FLOAT_EQ(inside.added[0].value, 0.3f);
	EXPECT_TRUE(Buffs(slimes[1]).added.empty());
	EXPECT_EQ(slimes[0]->CurrentHp(), static_cast<int>(slimes[0]->stats.Health())) << "no blow of its own";

	// Only x changes. The y from Slimes is kept so that the body stays on the patch's line.
	slimes[1]->SetPosition({1.0f, slimes[1]->GetPosition().y, 0});
	Frames(2);
	ASSERT_EQ(Buffs(slimes[1]).added.size(), 1u) << "walked in";
	slimes[1]->SetPosition({5.0f, slimes[1]->GetPosition().y, 0});
	Frames(2);
	EXPECT_EQ(Buffs(slimes[1]).removed, std::vector<std::string>{"Buff_Burn"}) << "walked out";
	EXPECT_TRUE(inside.removed.empty());
	// Together with the frames before it, this passes the patch's lifetime of 1 s.
	Seconds(1.0);
	EXPECT_FALSE(IsOut(patch));
	EXPECT_EQ(inside.removed, std::vector<std::string>{"Buff_Burn"}) << "the burn ends with the patch";
}

// Both shots use the same row, so the team factor is the only difference in speed: 10 × 0.5 s = 5
// units for the hero's, half of that for the slime's. They fly at y = -5 and y = 5, clear of both
// units.
TEST_F(ProjectileTest, ATeamsProjectileTimeFactorScalesItsShotsSpeed)
{
	skills->SetProjTimeScale(Team::Player2, 0.5f);
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {0, 10, 0});
	SkillObjectProj* ours = Shoot("Test_Shot", {0, -5, 0}, {1, 0, 0});
	SkillObjectProj* theirs = Shoot("Test_Shot", {0, 5, 0}, {1, 0, 0}, 0, 0, slime);
	Seconds(0.5);
	const float ourWay = ours->GetTransform()->GetPosition().x;
	const float theirWay = theirs->GetTransform()->GetPosition().x;
	EXPECT_NEAR(ourWay, 5.0f, 0.25f);
	EXPECT_NEAR(theirWay, ourWay / 2.0f, 1e-3f);
}

// The shots are spread evenly around the direction: shot i of n is turned by (i - (n - 1) / 2) ×
// angle. Three shots 20 apart give -20, 0 and 20; two shots 180 apart give -90 and 90, with none
// in the middle; a count of 0 creates nothing.
TEST_F(ProjectileTest, AFanTurnsItsShotsAboutTheDirection)
{
	struct Case
	{
		int count;
		float angle;
		std::multiset<int> headings;
	} cases[] = {{3, 20.0f, {-20, 0, 20}}, {2, 180.0f, {-90, 90}}, {1, 60.0f, {0}}, {0, 20.0f, {}}};
	for (const Case& c : cases)
	{
		// Shots already in the list are skipped by starting at this index. A multiset compares the
		// rest, so the order in which a fan creates its shots doesn't matter.
		const size_t before = Projectiles().size();
		ProjParam param = UtilProj::GetParam(Row("Test_Shot"), 1, 1.0f, Team::Player2, {0, -20, 0});
		param.direction = {1, 0, 0};
		UtilProj::CreateWith(hero, param, c.count, c.angle);
		const auto shots = Projectiles();
		std::multiset<int> headings;
		for (size_t i = before; i < shots.size(); ++i)
			headings.insert(static_cast<int>(std::lround(Heading(shots[i]))));
		EXPECT_EQ(headings, c.headings) << c.count << " shots " << c.angle << " apart";
		for (SkillObjectProj* shot : shots)
			shot->ReturnToPool();
	}
}

// Both shots belong to the same slime and have lifetimes far longer than the test, 10 s and 3 s.
// The row's transformChild is what makes one of them end with its owner.
TEST_F(ProjectileTest, AShotThatGoesWithItsOwnerEndsAtItsDeath)
{
	AddSkillRow("Test_Leash",
	            {{"prefabProj", "Proj_Bullet"}, {"moveSpeed", "1"}, {"lifeTime", "10"}, {"transformChild", "TRUE"}});
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {10, 10, 0});
	SkillObjectProj* leashed =
	    UtilProj::Create(slime, UtilProj::GetParam(Row("Test_Leash"), 1, 1.0f, Team::Player1, {10, 12, 0}));
	SkillObjectProj* free = Shoot("Test_Shot", {10, 14, 0}, {0, 1, 0}, 0, 0, slime);
	Frames(2);
	EXPECT_TRUE(IsOut(leashed));
	slime->TakeDamage(hero, 1000, false, false, false);
	Frames(2);
	EXPECT_FALSE(IsOut(leashed));
	EXPECT_TRUE(IsOut(free));
}

// A conditionValue of 1 makes the hit skill fire on every hit, so one shot without pierce must run
// it exactly once.
TEST_F(ProjectileTest, AHitFiresTheOwnersHitSkillsWithTheUnitHit)
{
	hero->AddActiveSkill("Test_Hit", 1);
	const std::vector<UnitActor*> slimes = Slimes({2});
	Shoot("Test_Shot", {0, kLine, 0}, {1, 0, 0});
	Seconds(0.5);
	const auto* probe = SkillOf<ProbeSkill>(hero, "Test_Hit");
	ASSERT_EQ(probe->executed.size(), 1u);
	EXPECT_EQ(probe->executed[0], slimes[0]);
}

// The object is used twice without being destroyed. The timer of the first use would run out at
// 0.3 s, which is 0.2 s into the second use, so a shot still active 0.4 s into it shows that the
// old timer no longer counts.
TEST_F(ProjectileTest, AShotPutAwayEarlyIsNotEndedLaterByItsOldTimer)
{
	GameObject* clone = Templates::Instantiate("Prefab/Pooled/Bullet/Proj_Bullet");
	auto* shot = clone->GetComponent<SkillObjectProj>();
	ProjParam param = UtilProj::GetParam(Row("Test_Still"), 1, 1.0f, Team::Player2, {0, 8, 0});
	param.lifeTime = 0.3f;
	shot->Init(hero, nullptr, {}, param, nullptr);
	Seconds(0.1);
	clone->SetActive(false);
	// Handed out again, as a pool would, for a longer life.
	clone->SetActive(true);
	param.lifeTime = 1.0f;
	shot->Init(hero, nullptr, {}, param, nullptr);
	Seconds(0.4);
	EXPECT_TRUE(IsOut(shot)) << "the first use's 0.3 s is not this one's";
	// 1.1 s into the second use, past its own lifetime of 1 s: the new timer must still work.
	Seconds(0.7);
	EXPECT_FALSE(IsOut(shot));
}

// The clone comes straight from the template and not through UtilProj::Create, so there is no pool
// to take it back. Its lifetime is shortened from the row's 3 s to 0.1 s to end it quickly.
TEST_F(ProjectileTest, AShotWithoutAPoolIsPutAwayInstead)
{
	GameObject* clone = Templates::Instantiate("Prefab/Pooled/Bullet/Proj_Bullet");
	auto* shot = clone->GetComponent<SkillObjectProj>();
	ProjParam param = UtilProj::GetParam(Row("Test_Shot"), 1, 1.0f, Team::Player2, {0, 0, 0});
	param.lifeTime = 0.1f;
	shot->Init(hero, nullptr, {1, 0, 0}, param, nullptr);
	Seconds(0.2);
	EXPECT_FALSE(clone->IsActiveSelf());
}
