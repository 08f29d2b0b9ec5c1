/*
 * Runs the dome and shield skill objects through simulated time and checks their effect on move
 * speed, damage texts, shots and their own lifetime. The fixture puts one hero at the origin as
 * owner; the helpers place a dome on its transform or a shield on its body offset. Tests then
 * advance with Frames or Seconds and read unit stats or run->damageTexts, so the order of
 * spawning, stat changes and advancing matters in each.
 */
#include <string>
#include <vector>

#include "SkillTestSupport.h"
#include "engine/math/Quaternion.h"
#include "game/combat/scene/EffectObject.h"
#include "game/combat/skills/SkillObjectDome.h"
#include "game/combat/skills/SkillObjectShield.h"
#include "game/combat/skills/UtilProj.h"
#include "game/combat/skills/UtilSkillObject.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/UtilUnit.h"

using namespace Engine;
using Korvo::Table::Table;

namespace
{
class SkillObjectTest : public SkillTest
{
protected:
	void SetUp() override
	{
		SkillTest::SetUp();
		// Added before the hero is spawned, since a new SkillLevel row may move the existing ones
		// in memory.
		AddSkillRow("Test_EnemyShot", {{"prefabProj", "Proj_Enemy_Small"},
		                               {"moveSpeed", "4"},
		                               {"damageRate", "1"},
		                               {"lifeTime", "3"},
		                               {"rangeRadius", "1"},
		                               {"isDestroyable", "TRUE"}});
		hero = Spawn<HeroActor>("Unit_1", Team::Player1, {0, 0, 0});
		units->SetTagAs("Player", hero);
	}
	/// A dome of radius `radius` around the hero.
	SkillObjectDome* Dome(float radius, float duration, float eff, int damage)
	{
		auto* dome = UtilSkillObject::Spawn<SkillObjectDome>("Obj_MagneticDome", hero->GetTransform());
		// The radius goes in as a uniform scale, so Dome(3, ...) counts on a template that reaches
		// one unit at scale 1.
		dome->GetTransform()->SetLocalScale(Vector3::One() * radius);
		dome->Init(hero, duration, eff, damage);
		return dome;
	}
	SkillObjectShield* Shield(const char* prefab)
	{
		auto* shield = UtilSkillObject::Spawn<SkillObjectShield>(prefab, hero->offsetBody.Get());
		// The qualified call picks the base Init, which takes no damage rate or turning speed;
		// tests that need particular values set those fields afterwards.
		shield->SkillObject::Init(hero, 0.0f);
		return shield;
	}
	// Tests ask this about objects that have already ended, which works because the pool
	// deactivates them and keeps the pointer readable.
	static bool IsOut(const Component* object) { return object->GetGameObject()->IsActiveSelf(); }
	/// A slime whose body centre stands at `at`.
	UnitActor* SlimeAt(Vector2 at)
	{
		UnitActor* slime = Spawn("Unit_101", Team::Player2, {at.x, at.y, 0});
		const Vector2 body = slime->GetCollider2D()->GetWorldShape().center;
		// The collider's centre need not lie on the unit's position, so the unit is shifted by the
		// difference. Asked for (2, 1) with the body found at (2, 1.4), it moves by (0, -0.4).
		slime->SetPosition(slime->GetPosition() + Vector3(at.x - body.x, at.y - body.y, 0));
		return slime;
	}

	HeroActor* hero = nullptr;
};
} // namespace

TEST_F(SkillObjectTest, ADomeSlowsTheEnemiesInsideItForAsLongAsTheyStay)
{
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {1, 0, 0});
	slime->stats.MoveSpeed().BaseValue = 5.0f;
	SkillObjectDome* dome = Dome(3.0f, 2.0f, 0.3f, 1);
	Frames(2);
	EXPECT_FLOAT_EQ(slime->stats.MoveSpeed(), 3.5f) << "5 × (1 − 0.3)";
	EXPECT_FLOAT_EQ(hero->stats.MoveSpeed(), 4.5f) << "not its owner's side";
	// The extra frames would expose a slow applied again on each one: a second helping would give
	// 5 × 0.7 × 0.7 = 2.45.
	Frames(3);
	EXPECT_FLOAT_EQ(slime->stats.MoveSpeed(), 3.5f) << "slowed once however long it stays";
	slime->SetPosition({6, 0, 0});
	Frames(2);
	EXPECT_FLOAT_EQ(slime->stats.MoveSpeed(), 5.0f) << "out of the dome";
	slime->SetPosition({0, 1, 0});
	Frames(2);
	EXPECT_FLOAT_EQ(slime->stats.MoveSpeed(), 3.5f);
	// Together with the frames already run, this passes the dome's 2 seconds while the slime is
	// still inside, so the speed can only come back through the dome's end.
	Seconds(2.0);
	EXPECT_FALSE(IsOut(dome)) << "its duration is over";
	EXPECT_FLOAT_EQ(slime->stats.MoveSpeed(), 5.0f) << "the slow goes with the dome";
}

TEST_F(SkillObjectTest, ADomeTicksStrictlyAfterItsIntervalWithTheFarBonus)
{
	hero->stats.DamageBonusToFarUnit().BaseValue = 0.2f;
	// Without criticals the expected damage is a single exact number.
	hero->stats.CriticalProb().BaseValue = 0.0f;
	Dome(4.0f, 10.0f, 0.0f, 10);
	Seconds(1.5);
	EXPECT_TRUE(run->damageTexts.empty()) << "nobody inside: no tick, and the tick clock waits";
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {0, 0, 0});
	slime->stats.Health().BaseValue = 1000.0f;
	slime->SetCurrentHp(1000);
	// The 2.6 units count as 2 whole ones for the far bonus: 0.2 × 2 + 1 = 1.4, times 10 is 14.
	// Rounding up to 3 would give 16.
	slime->SetPosition(Vector3(2.6f, 0, 0) + hero->GetTransform()->GetPosition());
	Frames(2);
	ASSERT_EQ(run->damageTexts.size(), 1u) << "more than the interval since the dome began";
	EXPECT_EQ(run->damageTexts[0].damage, 14) << "(0.2 × 2 + 1) × 10 at 2.6 units";
	// At 0.9 seconds after the tick the next is not yet due; the 0.2 that follow carry the clock
	// past one second, far short of a third tick.
	Seconds(0.9);
	EXPECT_EQ(run->damageTexts.size(), 1u);
	Seconds(0.2);
	EXPECT_EQ(run->damageTexts.size(), 2u) << "once per more than a second";
}

TEST_F(SkillObjectTest, TwoDomesSlowOnTheirOwnAndEndOnTheirOwn)
{
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {1, 0, 0});
	slime->stats.MoveSpeed().BaseValue = 4.0f;
	SkillObjectDome* shortDome = Dome(3.0f, 1.0f, 0.5f, 0);
	SkillObjectDome* longDome = Dome(3.0f, 5.0f, 0.25f, 0);
	Frames(2);
	// The slows multiply: 4 × 0.5 × 0.75 = 1.5. When the short dome ends its 0.5 drops out and 4 ×
	// 0.75 = 3 remains.
	EXPECT_FLOAT_EQ(slime->stats.MoveSpeed(), 4.0f * 0.5f * 0.75f);
	Seconds(1.1);
	EXPECT_FALSE(IsOut(shortDome));
	EXPECT_TRUE(IsOut(longDome));
	EXPECT_FLOAT_EQ(slime->stats.MoveSpeed(), 3.0f) << "the end of one takes back its own slow only";
}

TEST_F(SkillObjectTest, AUnitThatDiesInsideADomeLeavesItAtOnce)
{
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {1, 0, 0});
	// Ten seconds outlast the whole test, so an empty unit list can only come from the death.
	SkillObjectDome* dome = Dome(3.0f, 10.0f, 0.3f, 5);
	Frames(2);
	ASSERT_EQ(dome->Units().size(), 1u);
	slime->TakeDamage(hero, 1000, false, false, false);
	Frames(2);
	EXPECT_TRUE(dome->Units().empty()) << "dead units are not inside anything";
	// Counted after the kill, because the blow itself and an early tick may have left texts. The
	// 1.5 seconds that follow are longer than the tick interval, so a unit still listed would add
	// one.
	const size_t texts = run->damageTexts.size();
	Seconds(1.5);
	EXPECT_EQ(run->damageTexts.size(), texts) << "nobody left to tick";
}

TEST_F(SkillObjectTest, AShieldPieceHurtsAndKnocksBackTheEnemiesItTouches)
{
	struct Case
	{
		float critical;
		int damage;
		// The critical case is 14 and not 15 because 15 × 0.5 = 7.5 is cut to 7 before it is
		// doubled.
		DamageBit bits;
	} cases[] = {{0.0f, 7, DamageBit::Damage}, {1.0f, 14, DamageBit::CriticalDamage}};
	hero->stats.Damage().BaseValue = 15.0f;
	hero->stats.CriticalDamage().BaseValue = 2.0f;
	for (const Case& c : cases)
	{
		hero->stats.CriticalProb().BaseValue = c.critical;
		SkillObjectShield* shield = Shield("Obj_IronShield_2");
		shield->damageRate = 0.5f;
		// A still ring keeps the piece at the position read below, so the slime placed there is
		// touched.
		shield->rotateSpeed = 0.0f;
		Frames(1);
		const Vector2 piece = shield->children[0]->GetPosition().XY();
		UnitActor* slime = SlimeAt(piece);
		slime->stats.Health().BaseValue = 1000.0f;
		slime->SetCurrentHp(1000);
		// Drops the texts of the previous case, so that index 0 is this shield's blow.
		run->damageTexts.clear();
		Frames(2);
		ASSERT_EQ(run->damageTexts.size(), 1u) << "one touch, one blow";
		EXPECT_EQ(run->damageTexts[0].damage, c.damage) << "(int)(15 × 0.5), doubled when critical";
		EXPECT_EQ(run->damageTexts[0].bits, c.bits);
		EXPECT_TRUE(slime->IsKnockedBack());
		// Both must be gone before the next case: a shield left on the same spot would strike the
		// new slime too and break the count of one.
		shield->ReturnToPool();
		slime->GetGameObject()->SetActive(false);
	}
}

TEST_F(SkillObjectTest, AShieldDestroysTheEnemiesDestroyableShotsAndNothingElse)
{
	SkillObjectShield* shield = Shield("Obj_IronShield_3");
	shield->rotateSpeed = 0.0f;
	ASSERT_TRUE(shield->canDestroyBullet);
	Frames(1);
	const Vector2 piece = shield->children[0]->GetPosition().XY();
	// Far from the ring, so the slime serves only as the enemy owner of two shots and is not
	// touched itself.
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {8, 8, 0});
	const auto& row = *Table::SkillLevel::GetData("Test_EnemyShot", 1);
	// The three shots differ only in owner and in the destroyable flag, which overrides the row's
	// TRUE, so each survivor isolates one condition.
	const auto shoot = [&](UnitActor* owner, bool destroyable)
	{
		// From outside the ring, at a piece.
		ProjParam param =
		    UtilProj::GetParam(row, 5, 1.0f, UtilUnit::GetEnemy(owner->GetTeam()), Vector3(piece.x + 1.5f, piece.y, 0));
		// Flies straight left at the piece from 1.5 units to its right.
		param.direction = {-1, 0, 0};
		param.isDestroyable = destroyable;
		return UtilProj::Create(owner, param);
	};
	SkillObjectProj* enemyShot = shoot(slime, true);
	SkillObjectProj* hardShot = shoot(slime, false);
	SkillObjectProj* ourShot = shoot(hero, true);
	// Well under the row's lifeTime of 3, so a shot that is gone was caught and did not expire.
	Seconds(0.3);
	EXPECT_FALSE(IsOut(enemyShot)) << "destroyed";
	// Being inactive alone would not prove the return, so the pool is asked as well.
	EXPECT_FALSE(PoolManager::Bullet()->IsSpawned(enemyShot)) << "back in the pool it came from";
	EXPECT_EQ(Effects("Effect_ProjDeath"), 1);
	EXPECT_TRUE(IsOut(hardShot)) << "not destroyable";
	EXPECT_TRUE(IsOut(ourShot)) << "its own side's";
	EXPECT_EQ(slime->CurrentHp(), static_cast<int>(slime->stats.Health())) << "a caught shot hurts nothing";
}

TEST_F(SkillObjectTest, TheRingTurnsWhileItsPiecesStayUpright)
{
	SkillObjectShield* shield = Shield("Obj_IronShield_1");
	shield->rotateSpeed = 180.0f;
	// Taken relative to the ring's centre, so that only the turning counts.
	const Vector3 before = shield->children[0]->GetPosition() - shield->GetTransform()->GetPosition();
	Seconds(0.5);
	const Vector3 after = shield->children[0]->GetPosition() - shield->GetTransform()->GetPosition();
	// 180 degrees a second for 0.5 seconds is 90 degrees, and the dot product of perpendicular
	// unit vectors is 0. The tolerance of 0.05 allows about 3 degrees of frame stepping; the
	// direction of the turn is not checked.
	EXPECT_NEAR(Vector3::Dot(before.Normalized(), after.Normalized()), 0.0f, 0.05f) << "a quarter turn";
	// A piece that simply turned along with its parent would read about 90 degrees here.
	for (const auto& piece : shield->children)
		EXPECT_NEAR(piece->GetRotation().EulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(SkillObjectTest, AShieldWithItsOwnNumbersEndsAfterItsDuration)
{
	auto* shield = UtilSkillObject::Spawn<SkillObjectShield>("Obj_IronShield_1", hero->offsetBody.Get());
	shield->Init(hero, 1.0f, 0.8f, 90.0f, true, false);
	EXPECT_FLOAT_EQ(shield->rotateSpeed, 90.0f);
	EXPECT_TRUE(shield->canDestroyBullet);
	Seconds(0.9);
	EXPECT_TRUE(IsOut(shield));
	Seconds(0.2);
	EXPECT_FALSE(IsOut(shield)) << "back in the ability pool";
	// The pool may hand back the shield that just ended, so this also checks that its earlier end
	// does not carry over. The 1.0 passed to the base Init does not stop it.
	auto* again = UtilSkillObject::Spawn<SkillObjectShield>("Obj_IronShield_1", hero->offsetBody.Get());
	again->SkillObject::Init(hero, 1.0f);
	Seconds(2.0);
	EXPECT_TRUE(IsOut(again)) << "placed without its numbers it has no end";
}
