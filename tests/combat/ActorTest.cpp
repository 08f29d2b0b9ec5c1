/*
 * Drives heroes, monsters and a boss through movement, aiming, damage, waking and attacking.
 * Skills are mostly faked: an entry in specs gives a skill its condition, interval, readiness and
 * effect, and Logged counts how often it was used. Specs are filled in before the unit or skill
 * that uses them is created. Time passes only through Frames and Seconds, so a check right after a
 * call sees the state before the next frame.
 */
#include <cmath>
#include <set>

#include "UnitTestSupport.h"
#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "game/combat/scene/UIManager.h"
#include "game/combat/units/BossActor.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/MonsterActor.h"

using namespace Engine;

namespace
{
class ActorTest : public UnitTest
{
protected:
	// The floor comes before the hero, who is then tagged as the player. A failed assertion here
	// makes GoogleTest skip the test body, so the tests can use hero without checking it.
	void SetUp() override
	{
		UnitTest::SetUp();
		Floor();
		hero = Spawn<HeroActor>("Unit_1", Team::Player1, {0, 0, 0});
		ASSERT_NE(hero, nullptr);
		units->SetTagAs("Player", hero);
	}
	/// Steers the hero for `frames` frames, as the input manager does once a frame.
	void Steer(bool joystick, Vector2 direction, int frames)
	{
		for (int i = 0; i < frames; ++i)
		{
			// The frame runs before the steering, so callers read the position straight after the
			// last step.
			Frames(1);
			hero->UpdatePosition(joystick, direction);
		}
	}
	float Speed() const { return hero->GetAnimator()->GetFloat("Speed"); }
	/// Where the gun's barrel points, as drawn.
	Vector2 Barrel() const
	{
		const Transform* weapon = hero->weaponRenderer->GetTransform();
		// Subtracting the transformed origin leaves the direction alone. Working in world space
		// takes in the mirroring by offsetFlip as well as the hand's turn, and normalizing removes
		// the scale.
		return (weapon->TransformPoint({1, 0, 0}) - weapon->TransformPoint({0, 0, 0})).XY().Normalized();
	}

	HeroActor* hero = nullptr;
};
} // namespace

TEST_F(ActorTest, TheHeroWalksWhereItIsSteeredAtItsSpeed)
{
	specs["Skill_105"] = {ActiveCondition::ConditionMove};
	hero->AddActiveSkill("Skill_105", 1);
	const float speed = hero->stats.MoveSpeed();
	// 60 steered frames make one second, so the distance covered equals the speed and the move
	// skill is used 60 times.
	Steer(true, {1, 0}, 60);
	EXPECT_NEAR(hero->GetPosition().x, speed, 0.05f) << "a second of joystick";
	EXPECT_NEAR(hero->distanceTraveled, speed, 0.05f);
	EXPECT_FLOAT_EQ(Speed(), 1.0f);
	EXPECT_EQ(hero->Direction, Vector2(1, 0));
	EXPECT_LT(hero->offsetFlip->GetLocalScale().x, 0.0f) << "facing right, mirrored";
	EXPECT_EQ(Logged("skill Skill_105"), 60) << "move skills hear every step";

	Steer(false, {0, 0}, 10);
	EXPECT_NEAR(hero->GetPosition().x, speed, 0.05f) << "released: it stops";
	EXPECT_FLOAT_EQ(Speed(), 0.0f);
	EXPECT_EQ(hero->Direction, Vector2(1, 0)) << "and keeps its facing";

	// The direction has length sqrt(2) and is brought to length 1, so each axis gets speed /
	// sqrt(2). At a speed of 4.5, x falls from 4.5 to about 1.32 and y rises to about 3.18.
	Steer(false, {-1, 1}, 60);
	EXPECT_NEAR(hero->GetPosition().x, speed - speed / std::sqrt(2.0f), 0.05f) << "keys steer too, at the same speed";
	EXPECT_NEAR(hero->GetPosition().y, speed / std::sqrt(2.0f), 0.05f);
	EXPECT_GT(hero->offsetFlip->GetLocalScale().x, 0.0f) << "facing left";
}

TEST_F(ActorTest, TheHeroCannotLeaveTheFloorNorMoveWhenDead)
{
	// Six seconds, long enough to pass the floor's edge at y = -20 if nothing held the hero.
	Steer(true, {0, -1}, 60 * 6);
	EXPECT_GT(hero->GetPosition().y, -20.01f) << "27 units of steering end at the edge of the floor";
	EXPECT_LT(hero->GetPosition().y, -19.0f);
	const Vector3 at = hero->GetPosition();
	hero->Dead(nullptr, false);
	Steer(true, {0, 1}, 30);
	EXPECT_EQ(hero->GetPosition(), at);
}

TEST_F(ActorTest, TheHeroAimsItsGunAtTheTarget)
{
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {1, 0, 0});
	hero->SetTarget(slime);
	// The absolute value is compared because 180 and -180 degrees are the same turn.
	EXPECT_NEAR(std::fabs(hero->offsetHand->GetLocalEulerAngles().z), 180.0f, 1e-3f) << "atan2(0, -1)";
	EXPECT_TRUE(hero->weaponRenderer->flipY) << "the target is to the right";

	// The four targets lie one in each quadrant and are tried with both facings. The barrel must
	// point at the target whichever way the body is mirrored, and flipY must depend on the
	// target's side alone.
	for (bool facingRight : {false, true})
		for (Vector3 target : {Vector3{3, 3}, Vector3{-3, 2}, Vector3{2, -4}, Vector3{-1, -5}})
		{
			hero->SetDirection({facingRight ? 1.0f : -1.0f, 0.0f});
			slime->GetTransform()->SetPosition(target);
			// No frame runs in this loop, so the aim has to follow from these calls alone.
			hero->SetTarget(slime);
			const Vector2 wanted = target.XY().Normalized();
			EXPECT_NEAR(Barrel().x, wanted.x, 1e-3f) << "facing right " << facingRight;
			EXPECT_NEAR(Barrel().y, wanted.y, 1e-3f) << "facing right " << facingRight;
			EXPECT_EQ(hero->weaponRenderer->flipY, target.x > 0.0f);
		}

	// Writes the field itself to get a hero with no facing at all, the one case where neither a
	// target nor a direction gives an angle.
	hero->Direction = Vector2::Zero();
	hero->SetTarget(nullptr);
	EXPECT_NEAR(hero->offsetHand->GetLocalEulerAngles().z, 0.0f, 1e-3f) << "no target, no facing: atan2(0, 0)";
	hero->SetDirection({0, 1});
	hero->SetTarget(nullptr);
	EXPECT_NEAR(Barrel().y, 1.0f, 1e-3f) << "without a target it aims along the facing";
}

TEST_F(ActorTest, TheHeroAimsAtWhatItsBaseSkillTargets)
{
	specs["Skill_101"] = {ActiveCondition::ConditionCooldown};
	hero->AddActiveSkill("Skill_101", 1);
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {0, 3, 0});
	Frames(2);
	EXPECT_NEAR(Barrel().y, 1.0f, 1e-3f);
	EXPECT_GT(Logged("skill Skill_101"), 0) << "a hero is never woken: its cooldown skills are tried every frame";
	// 30 units is beyond the attack range, so the base skill loses its target and the aim falls
	// back to the facing set next.
	slime->GetTransform()->SetPosition({0, 30, 0});
	hero->SetDirection({-1, 0});
	Frames(1);
	EXPECT_NEAR(Barrel().x, -1.0f, 1e-3f) << "out of range: along the facing";
	Frames(1);
	EXPECT_FLOAT_EQ(hero->rangeSprite->GetTransform()->GetLocalScale().x, hero->stats.AttackRange());
}

TEST_F(ActorTest, TheHeroTellsItsSkillsOfEveryHpChangeOnce)
{
	// The skill heals its owner when the HP changes, which is itself an HP change. If that heal
	// raised the condition again, the two would call each other without end; the counts below show
	// one use per outside change.
	specs["Skill_107"] = {
	    ActiveCondition::ConditionHpChange, 0.0f, {}, [](UnitActor* owner, UnitActor*) { owner->TakeHeal(owner, 5); }};
	hero->AddActiveSkill("Skill_107", 1);
	const int full = hero->CurrentHp();
	hero->SetCurrentHp(full);
	EXPECT_EQ(Logged("skill Skill_107"), 0) << "no change, no condition";

	hero->TakeHeal(nullptr, 5);
	EXPECT_EQ(Logged("skill Skill_107"), 1) << "a heal at full HP asks for more than there is, so it counts";
	EXPECT_EQ(hero->CurrentHp(), full);
	EXPECT_EQ(run->healTexts.size(), 2u) << "the heal and the skill's heal; the skill's own change is not told again";

	UnitActor* slime = Spawn("Unit_101", Team::Player2, {3, 0, 0});
	// 8 damage and the skill's heal of 5 leave full - 3. The run still records the blow as 8, not
	// the net loss.
	hero->TakeDamage(slime, 8, false, false, false);
	EXPECT_EQ(Logged("skill Skill_107"), 2);
	EXPECT_EQ(hero->CurrentHp(), full - 3) << "the skill healed 5 of the 8";
	EXPECT_EQ(run->takenDamage, 8);
	ASSERT_EQ(run->damageTexts.size(), 1u);
	EXPECT_EQ(run->damageTexts[0].damage, 8);
}

TEST_F(ActorTest, TheHeroStartsWithItsAbilityAndBlinksWhileInvincible)
{
	EXPECT_EQ(run->abilities, (std::vector<std::string>{"Ability_101"}));
	EXPECT_TRUE(hero->GetActiveSkills().empty()) << "the run grants the skills, not the Unit row";

	// The body fades through a material property and the gun through its colour, so the two are
	// read in different ways.
	const auto alpha = [&] { return hero->bodyRenderer->Properties().GetFloat("_Alpha"); };
	hero->SetInvincible(true);
	EXPECT_FLOAT_EQ(alpha(), 0.0f);
	EXPECT_FLOAT_EQ(hero->weaponRenderer->color.a, 0.0f) << "the gun blinks along";
	// The blink hides for 0.1 s and shows for 0.4 s. The checks fall at 0.15 s, in the shown part,
	// and at 0.55 s, in the second hidden part that starts at 0.5 s.
	Seconds(0.15);
	EXPECT_FLOAT_EQ(alpha(), 1.0f);
	Seconds(0.4);
	EXPECT_FLOAT_EQ(alpha(), 0.0f) << "0.1 s hidden, 0.4 s shown";
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {3, 0, 0});
	const int hp = hero->CurrentHp();
	hero->TakeDamage(slime, 10, false, false, false);
	EXPECT_EQ(hero->CurrentHp(), hp);
	// Ends during a hidden part, so the body must be made visible at once and not at the next
	// blink.
	hero->SetInvincible(false);
	EXPECT_FLOAT_EQ(alpha(), 1.0f);

	// Hiding comes first, so ending the invincibility has to return to the hidden hero's 0.5 and
	// not to 1.
	hero->SetHide(true);
	hero->SetInvincible(true);
	hero->SetInvincible(false);
	EXPECT_FLOAT_EQ(alpha(), 0.5f) << "a hidden hero stays half seen";
}

TEST_F(ActorTest, TheHeroTemplateSetsItsSpawnerAndDirectionMarker)
{
	ASSERT_NE(hero->monsterSpawner.Get(), nullptr);
	EXPECT_EQ(hero->monsterSpawner.Get(), hero->GetComponent<MonsterSpawner>())
	    << "the rooms' spawner rides on the hero";
	ASSERT_NE(hero->dir.Get(), nullptr);
	EXPECT_EQ(hero->dir->GetParent(), hero->GetTransform());
}

TEST_F(ActorTest, AMonsterIsScaledByItsRoomAndLevelAndLockedOnTheHero)
{
	// Set before the spawn, because the scaled stats are read right after it with no frame
	// between.
	run->room = Korvo::Table::Table::Room::GetData("Room_2_10");
	ASSERT_NE(run->room, nullptr);
	MonsterActor* slime = Spawn<MonsterActor>("Unit_101", Team::Player2, {5, 0, 0}, 3);
	// Builds the expected stats from the same three rows: the unit's own stats, then the room's
	// modifiers, then the level's.
	Stats expected;
	expected.Init(*Korvo::Table::Table::Stats::GetData("Stats_101")->Modifiers());
	expected.Add(*run->room->Modifiers());
	expected.Add(*Korvo::Table::Table::EnemyLevel::GetData("ENLV_3")->Modifiers());
	EXPECT_FLOAT_EQ(slime->stats.Health(), expected.Health());
	EXPECT_FLOAT_EQ(slime->stats.Damage(), expected.Damage());
	// 20 is the unscaled health, as the last check shows, so this fails if the room and level rows
	// add nothing.
	EXPECT_GT(slime->stats.Health(), 20.0f);
	EXPECT_EQ(slime->CurrentHp(), static_cast<int>(expected.Health())) << "it starts at its new maximum";
	EXPECT_EQ(slime->LockOnTarget.Get(), hero);
	EXPECT_EQ(MonsterActor::EnemyLevelKey(3), "ENLV_3");

	LogCapture capture;
	// With no room and no row for level 999, nothing is left to scale by and the health stays at
	// the base 20.
	run->room = nullptr;
	MonsterActor* odd = Spawn<MonsterActor>("Unit_101", Team::Player2, {7, 0, 0}, 999);
	EXPECT_TRUE(capture.Contains("ENLV_999")) << "a level the table lacks is reported";
	EXPECT_FLOAT_EQ(odd->stats.Health(), 20.0f) << "and the monster fights unscaled";
}

TEST_F(ActorTest, AMonsterSleepsUntilWokenThenChasesAndAttacks)
{
	specs["Skill_901"] = {ActiveCondition::ConditionAttackAnim, 0.5f};
	MonsterActor* slime = Spawn<MonsterActor>("Unit_101", Team::Player2, {8, 0, 0});
	Seconds(1.0);
	EXPECT_NEAR(slime->GetPosition().x, 8.0f, 1e-3f) << "asleep";
	EXPECT_EQ(Logged("skill Skill_901"), 0);

	slime->WakeUp();
	EXPECT_EQ(slime->GetState(), UnitState::Move);
	Seconds(1.0);
	EXPECT_LT(slime->GetPosition().x, 7.0f) << "it chases";
	// Leaves time to close the distance from 8 units away and to attack a few times.
	Seconds(4.0);
	EXPECT_EQ(slime->GetState(), UnitState::Attack);
	EXPECT_LE(Vector3::Distance(slime->GetPosition(), hero->GetPosition()), slime->stats.AttackRange() + 0.05f);
	EXPECT_LT(slime->Direction.x, 0.0f) << "it faces the hero";
	const int attacks = Logged("skill Skill_901");
	EXPECT_GT(attacks, 2);
	Seconds(1.0);
	// An interval of 0.5 s gives two attacks a second. The tolerance of 1 covers an attack falling
	// just inside or outside the measured second.
	EXPECT_NEAR(Logged("skill Skill_901") - attacks, 2, 1) << "one attack per interval";

	hero->SetPosition({-10, 0, 0});
	// Longer than the 0.5 s interval, because the monster finishes the attack it is in before it
	// chases again.
	Seconds(0.6);
	EXPECT_EQ(slime->GetState(), UnitState::Move) << "out of range again, once the attack's interval is over";
	slime->WakeUp();
	EXPECT_EQ(slime->GetState(), UnitState::Move) << "a second wake changes nothing";
}

TEST_F(ActorTest, AtExactlyItsRangeAMonsterAttacks)
{
	// Both start at the origin because the range is known only once a monster exists; they are
	// placed afterwards.
	MonsterActor* near = Spawn<MonsterActor>("Unit_101", Team::Player2, {0, 0, 0});
	MonsterActor* far = Spawn<MonsterActor>("Unit_101", Team::Player2, {0, 0, 0});
	const float range = near->stats.AttackRange();
	near->GetTransform()->SetPosition({range, 0, 0});
	far->GetTransform()->SetPosition({-range - 0.01f, 0, 0});
	// With the agents off neither monster can walk. The far one is just 0.01 outside its range and
	// would otherwise step into it before the check.
	near->GetNavMeshAgent()->SetEnabled(false);
	far->GetNavMeshAgent()->SetEnabled(false);
	near->WakeUp();
	far->WakeUp();
	// At a distance equal to the range the near monster attacks, so the comparison includes the
	// limit.
	Frames(2);
	EXPECT_EQ(near->GetState(), UnitState::Attack);
	EXPECT_EQ(far->GetState(), UnitState::Move);
}

TEST_F(ActorTest, AMonsterWaitsInRangeForItsSkill)
{
	bool ready = false;
	// The readiness check captures ready by reference, so the test decides when the skill may be
	// used.
	specs["Skill_901"] = {ActiveCondition::ConditionAttackAnim, 0.5f, [&] { return ready; }};
	MonsterActor* slime = Spawn<MonsterActor>("Unit_101", Team::Player2, {1, 0, 0});
	slime->GetNavMeshAgent()->SetEnabled(false);
	slime->WakeUp();
	Seconds(0.5);
	ASSERT_EQ(slime->GetState(), UnitState::Attack);
	const Vector3 at = slime->GetPosition();
	Seconds(1.0);
	EXPECT_EQ(slime->GetState(), UnitState::Attack);
	EXPECT_EQ(slime->GetPosition(), at) << "it stands and looks again every frame";
	EXPECT_EQ(Logged("skill Skill_901"), 0);
	ready = true;
	// Two frames are far shorter than the 0.5 s interval, so exactly one use is expected.
	Frames(2);
	EXPECT_EQ(Logged("skill Skill_901"), 1);
}

TEST_F(ActorTest, ABlowWakesTheWholeGroupAndAKilledSleeperStaysDown)
{
	// A trigger with just enough behaviour to exist; the test needs it as the thing that ties two
	// monsters into a group.
	class Area : public LocationTriggerBase
	{
	public:
		void DisableTrigger() override {}
		std::string LocationName() const override { return "Area"; }
	};
	auto* area = GameObject::Create("Area")->AddComponent<Area>();
	MonsterActor* victim = Spawn<MonsterActor>("Unit_101", Team::Player2, {6, 0, 0});
	MonsterActor* buddy = Spawn<MonsterActor>("Unit_102", Team::Player2, {7, 0, 0});
	units->BindTrigger(area, victim);
	units->BindTrigger(area, buddy);

	// The blow both kills the sleeping victim and wakes its group, so the wake-up reaches a unit
	// that is already dead and must leave it so.
	victim->TakeDamage(hero, 1000, false, false, false);
	EXPECT_FALSE(buddy->isSleep) << "a hit on one wakes its group";
	EXPECT_EQ(buddy->GetState(), UnitState::Move);
	EXPECT_EQ(victim->GetState(), UnitState::Dead) << "the wake-up after the death does not raise the dead";
	EXPECT_EQ(run->damageTexts.size(), 1u) << "the killing blow still shows its number";
}

TEST_F(ActorTest, TheBossListsItsBarOnceAndDrawsAmongAllItsSkills)
{
	// Created before the boss, whose health bar is expected to be listed as soon as it has
	// spawned.
	auto* ui = GameObject::Create("UIManager")->AddComponent<UIManager>();
	std::set<std::string> used;
	// Each effect captures its own key by value, since the loop variable moves on, and the shared
	// set by reference. The short interval of 0.02 s packs many draws into the seconds below, so
	// all three skills can be expected to turn up.
	for (const char* key : {"Skill_905", "Skill_906", "Skill_907"})
		specs[key] = {ActiveCondition::ConditionAttackAnim, 0.02f, {}, [&used, key](UnitActor*, UnitActor*) {
			              used.insert(key);
		              }};
	BossActor* boss = Spawn<BossActor>("Unit_105", Team::Player2, {3, 0, 0});
	ASSERT_EQ(boss->GetActiveSkills().size(), 3u);
	EXPECT_EQ(ui->HealthBarTarget(), boss);
	boss->GetNavMeshAgent()->SetEnabled(false);
	boss->WakeUp();
	Seconds(1.0);
	ASSERT_EQ(boss->GetState(), UnitState::Attack);
	EXPECT_EQ(boss->Direction, Vector2(-1, 0)) << "it faced the hero on coming into range";
	// From (3, 0) the hero is now up and to the left, so a boss that turned while attacking would
	// no longer face (-1, 0).
	hero->SetPosition({0, 5, 0});
	Seconds(1.0);
	EXPECT_EQ(used.size(), 3u) << "every skill gets drawn";
	EXPECT_EQ(boss->Direction, Vector2(-1, 0)) << "the boss does not turn to its target as it attacks";

	boss->Dead(hero, false);
	EXPECT_EQ(ui->HealthBarTarget(), nullptr);
	// Set up twice in a row, as a reused object may be. A handler added at each Init would make
	// the count 2 or more.
	boss->Init("Unit_105", 1, Team::Player2);
	boss->Init("Unit_105", 1, Team::Player2);
	EXPECT_EQ(boss->onDead.Count(), 1) << "one handler however often the object is set up";
	boss->Dead(hero, false);
	EXPECT_EQ(ui->HealthBarTarget(), nullptr);
}
