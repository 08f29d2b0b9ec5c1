/*
 * Runs skill actions in a small fight between a hero and a slime and checks what they leave
 * behind: projectiles, buffs, health, changed stats and pooled objects. Many of the checks are
 * entries of one table; the parameterised test builds the world from an entry's cells and then
 * hands that world to the entry's check. A check places the units and sets stats first, fires the
 * skill, lets frames or seconds pass where timing matters, and then reads the result. The separate
 * tests at the end walk one hero through several skills or values, or read the log.
 */
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ActionWorld.h"
#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "game/combat/scene/EffectObject.h"
#include "game/combat/skills/SkillObjectDome.h"
#include "game/combat/skills/SkillObjectShield.h"
#include "game/combat/skills/actions/SkillAction_CrisisDetectionSensor.h"
#include "game/combat/skills/actions/SkillAction_IronShield.h"
#include "game/combat/skills/actions/SkillAction_MagneticField.h"
#include "game/combat/units/HeroActor.h"

using namespace Engine;

namespace
{
// One entry of the table. The cells describe the skill under test, and extraRows adds further
// skills by group name for a check that needs a second one. It defaults to empty, so an entry with
// a single skill leaves it out.
struct ActionCase
{
	// CaseName turns this into the last part of the test's name, so it must be unique in the table
	// and hold only letters, digits and underscores.
	const char* name;
	Cells cells;
	// Runs only if Build ended without a fatal failure, so it uses the hero, the slime and the
	// skill without testing the pointers.
	std::function<void(ActionWorld&)> check;
	std::map<std::string, Cells> extraRows = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ActionCase. Without it a failing case would be reported as a dump of the struct's bytes.
void PrintTo(const ActionCase& c, std::ostream* out)
{
	*out << c.name;
}

// Joins the world fixture with the table entry. The public base lets the test body pass itself to
// a check as an ActionWorld.
class SkillActionTest : public ActionWorld, public ::testing::WithParamInterface<ActionCase>
{
};

/// The heading of the hero's aim at the slime, from its hand.
float AimAtSlime(ActionWorld& w)
{
	// Worked out from the current positions at each call, so a check that moves a unit must do so
	// before it asks for the aim.
	return ActionWorld::Degrees(w.slime->GetPosition() - w.hero->GetPosition());
}

// GoogleTest makes a new fixture object for each entry, so a check may move units, change stats or
// remove the skill without putting them back.
const ActionCase kCases[] = {
    {"MachineGunVolleysComeARapidFireApart", With(kShot, {{"className", "SkillAction_MachineGun"}, {"count", "3"}}),
     [](ActionWorld& w)
     {
	     w.slime->SetPosition({5.5f, 0, 0});
	     ASSERT_TRUE(w.Fire(nullptr));
	     EXPECT_EQ(w.Projectiles().size(), 1u) << "the first volley at once";
	     // A frame is 1/60 s, about 16.7 ms. One frame is short of the 30 ms gap and two (33.3 ms)
	     // are past it; the third volley is due at 60 ms, which the fourth frame (66.7 ms) passes.
	     w.Frames(1);
	     EXPECT_EQ(w.Projectiles().size(), 1u) << "30 ms is more than a frame";
	     w.Frames(1);
	     EXPECT_EQ(w.Projectiles().size(), 2u);
	     w.Frames(2);
	     EXPECT_EQ(w.Projectiles().size(), 3u);
	     // A fourth volley would be due at 90 ms. Eight frames in all make 133 ms, long enough for
	     // it to show if the count did not stop the volleys.
	     w.Frames(4);
	     EXPECT_EQ(w.Projectiles().size(), 3u) << "ProjCount 1 × count 3";
	     for (const SkillObjectProj* shot : w.Projectiles())
		     EXPECT_NEAR(ActionWorld::Heading(shot), AimAtSlime(w), 1e-2f);
     }},
    {"MachineGunVolleysGoSidewaysBackwardsAndInAnArc",
     With(kShot, {{"className", "SkillAction_MachineGun"}, {"count", "1"}}),
     [](ActionWorld& w)
     {
	     w.slime->SetPosition({5.5f, 0, 0});
	     // One point of each of these stats adds a pair of shots, not a single one, which is how a
	     // single volley comes to seven.
	     for (StatsType kind : {StatsType::ProjSide, StatsType::ProjBack, StatsType::ProjArc})
		     w.hero->stats[kind].BaseValue = 1.0f;
	     ASSERT_TRUE(w.Fire(nullptr));
	     const auto shots = w.Projectiles();
	     ASSERT_EQ(shots.size(), 7u) << "1 + 2 side + 2 back + 2 arc";
	     std::multiset<int> headings;
	     const float aim = AimAtSlime(w);
	     // The remainder folds each difference from the aim into -180 to 180, so 270 becomes -90.
	     // Rounding to whole degrees then lets the headings be compared exactly.
	     for (const SkillObjectProj* shot : shots)
		     headings.insert(static_cast<int>(std::lround(std::remainder(ActionWorld::Heading(shot) - aim, 360.0f))));
	     // The sides are at -90 and 90, the arc at -30 and 30, and both backward shots at 180. A
	     // plain set would merge those two and hide a missing one, hence the multiset.
	     EXPECT_EQ(headings, (std::multiset<int>{-90, -30, 0, 30, 90, 180, 180}));
     }},
    {"MachineGunShootsNothingAtATargetOutOfReach",
     With(kShot, {{"className", "SkillAction_MachineGun"}, {"count", "3"}}),
     [](ActionWorld& w)
     {
	     w.slime->SetPosition({20, 0, 0});
	     w.skill->Execute(nullptr);
	     // Three volleys would be over after 60 ms and ten frames last 167 ms, so a volley that
	     // was only delayed would be seen as well.
	     w.Frames(10);
	     EXPECT_TRUE(w.Projectiles().empty());
     }},
    {"MonsterBaseAttackFansItsShotsOverTheNamedAngle",
     {{"className", "SkillAction_MonsterBaseAttack"},
      {"prefabProj", "Proj_Enemy_Small"},
      {"moveSpeed", "4"},
      {"damageRate", "1"},
      {"lifeTime", "3"},
      {"count", "2"},
      {"updateRoation", "TRUE"}},
     [](ActionWorld& w)
     {
	     // The monster is the shooter here. The hero gives up the skill first, so the projectiles
	     // counted below can only come from the slime's copy.
	     w.hero->RemoveActiveSkill("Test_Action");
	     // The stat multiplies with the row's count: 2 × 2 gives the four shots of the fan.
	     w.slime->stats.ProjCount().BaseValue = 2.0f;
	     w.slime->AddActiveSkill("Test_Action", 1);
	     ASSERT_TRUE(w.slime->UseActiveSkill(ActiveCondition::ConditionRoomArrival, w.hero));
	     // The hero's copy is gone, so the attack has to be looked up on the slime rather than
	     // taken from the world's skill pointer.
	     const SkillBase* attack = ActionWorld::SkillOf(w.slime, "Test_Action");
	     const float aim = ActionWorld::Degrees(attack->Direction);
	     std::multiset<int> spread;
	     for (const SkillObjectProj* shot : w.Projectiles("Proj_Enemy_Small"))
	     {
		     // The outer shots lie 22.5° and the inner ones 7.5° off the aim. Scaling by ten
		     // before rounding keeps the half degrees, so 22.5 is compared as 225.
		     spread.insert(
		         static_cast<int>(std::lround(10.0f * std::remainder(ActionWorld::Heading(shot) - aim, 360.0f))));
		     EXPECT_EQ(shot->projParam.targetTeam, Team::Player1);
		     ActionWorld::ExpectNear(shot->projParam.start, attack->SpawnPosition, "from the monster's body");
	     }
	     EXPECT_EQ(spread, (std::multiset<int>{-225, -75, 75, 225})) << "60° over 4 shots, 15° apart";
     }},
    {"LightningStrikesWhereItsTargetsStoodOneAfterAnother",
     {{"className", "SkillAction_LightningOrb"},
      {"prefabProj", "Proj_Lightning"},
      {"count", "3"},
      {"aoe", "TRUE"},
      {"damageRate", "0.1"},
      {"lifeTime", "1"}},
     [](ActionWorld& w)
     {
	     // Remembered before the shot, because the slime is moved away while two of the three
	     // strikes are still to come.
	     const Vector3 stood = w.slime->GetPosition();
	     ASSERT_TRUE(w.Fire(nullptr));
	     // Moving the target between strikes is what tells a position stored at the shot from one
	     // read again at each strike.
	     w.slime->SetPosition({-4, 2, 0});
	     EXPECT_EQ(w.Projectiles().size(), 1u) << "the first strike at once";
	     w.Seconds(0.1);
	     EXPECT_EQ(w.Projectiles().size(), 2u) << "100 ms later the next";
	     // The third strike is due at 0.2 s and this brings the time to 0.22 s, which leaves room
	     // for frame rounding. The lifeTime of 1 s keeps the earlier strikes in the count.
	     w.Seconds(0.12);
	     const auto strikes = w.Projectiles();
	     ASSERT_EQ(strikes.size(), 3u);
	     for (const SkillObjectProj* strike : strikes)
		     ActionWorld::ExpectNear(ActionWorld::At(strike), stood, "where the slime stood when it fired");
     }},
    {"LightningFindsNothingBeyondItsRange",
     {{"className", "SkillAction_LightningOrb"}, {"prefabProj", "Proj_Lightning"}, {"count", "3"}},
     [](ActionWorld& w)
     {
	     w.slime->SetPosition({30, 0, 0});
	     w.Fire(nullptr);
	     // Well past the 0.2 s that three strikes take, so a late one could not slip by.
	     w.Seconds(0.5);
	     EXPECT_TRUE(w.Projectiles().empty());
     }},
    {"InvisibleCloakHidesItsOwner",
     {{"className", "SkillAction_InvisibleCloak"}, {"duration", "2"}},
     [](ActionWorld& w)
     {
	     // Scales the row's duration: 2 s × 1.5 gives the 3 s expected of the buff below.
	     w.hero->stats.EffectDuration().BaseValue = 1.5f;
	     w.Fire(w.hero);
	     EXPECT_EQ(ActionWorld::Effects("Effect_Hide", w.hero->GetTransform()), 1) << "the smoke rides on the hero";
	     const auto& added = ActionWorld::Buffs(w.hero).added;
	     // Asserted, not just expected, because the lines after it index the first element.
	     ASSERT_EQ(added.size(), 1u);
	     EXPECT_EQ(added[0].key, "Buff_Invisible");
	     EXPECT_FLOAT_EQ(added[0].time, 3.0f);
     }},
    {"ExplosiveDeviceBlowsUpWhereTheGivenUnitStands",
     {{"className", "SkillAction_ExplosiveDevice"},
      {"prefabProj", "Proj_Explosion"},
      {"aoe", "TRUE"},
      {"rangeRadius", "1.5"},
      {"lifeTime", "0.4"},
      {"damageRate", "1"}},
     [](ActionWorld& w)
     {
	     w.slime->SetPosition({4, 1, 0});
	     // A null unit has to be accepted and do nothing. The single blast counted after the next
	     // shot also shows that this call left none behind.
	     w.skill->Execute(nullptr);
	     EXPECT_TRUE(w.Projectiles().empty()) << "nothing without a unit";
	     w.Fire(w.slime);
	     const auto blasts = w.Projectiles("Proj_Explosion");
	     ASSERT_EQ(blasts.size(), 1u);
	     ActionWorld::ExpectNear(ActionWorld::At(blasts[0]), {4, 1, 0}, "at the unit");
	     // The blast is aimed at the team opposing the skill's owner.
	     EXPECT_EQ(blasts[0]->projParam.targetTeam, Team::Player2);
	     // The rangeRadius cell ends up as the projectile's local scale, so the prefab's size
	     // follows the row.
	     EXPECT_FLOAT_EQ(blasts[0]->GetTransform()->GetLocalScale().x, 1.5f);
     }},
    {"VampireBroochHealsItsOwner",
     {{"className", "SkillAction_VampireBrooch"}, {"healRate", "0.25"}},
     [](ActionWorld& w)
     {
	     // Lowered first so that there is health to restore: 50 + 0.25 × 100 = 75. The unit passed
	     // in is the slime, yet the hero is the one healed.
	     w.hero->SetCurrentHp(50);
	     w.Fire(w.slime);
	     EXPECT_EQ(w.hero->CurrentHp(), 75) << "a quarter of 100 Health";
     }},
    {"MedicalBookHealsItsOwnerTheSameWay",
     {{"className", "SkillAction_MedicalBook"}, {"healRate", "0.1"}},
     [](ActionWorld& w)
     {
	     // 50 + 0.1 × 100 = 60, again with the slime passed in and the hero healed.
	     w.hero->SetCurrentHp(50);
	     w.Fire(w.slime);
	     EXPECT_EQ(w.hero->CurrentHp(), 60);
     }},
    {"EmergencyMedicalKitHealsTheGivenUnitByTheOwnersHealth",
     {{"className", "SkillAction_EmergencyMedicalKit"}, {"healRate", "0.05"}},
     [](ActionWorld& w)
     {
	     // Starts at 1 so that the sum shows whose Health is used: 1 + 0.05 × 100 = 6 takes the
	     // hero's 100 as its base, while the slime receives the points.
	     w.slime->SetCurrentHp(1);
	     // Without a unit there is nobody to heal, and the call must simply return.
	     w.skill->Execute(nullptr);
	     w.Fire(w.slime);
	     EXPECT_EQ(w.slime->CurrentHp(), 6) << "5 % of the hero's 100";
     }},
    {"VitalPointDetectorExecutesAllButElites",
     {{"className", "SkillAction_VitalPointDetector"}},
     [](ActionWorld& w)
     {
	     UnitActor* champion = w.Spawn("Unit_103", Team::Player2, {-3, 0, 0});
	     const int championHp = champion->CurrentHp();
	     // With half of the damage taken off, a blow worth the slime's Health would leave it
	     // alive, so its death proves that the reduction is bypassed.
	     w.slime->stats.DamageReduction().BaseValue = 0.5f;
	     w.Fire(champion);
	     EXPECT_EQ(champion->CurrentHp(), championHp) << "a champion is no mark";
	     w.Fire(w.slime);
	     EXPECT_TRUE(w.slime->IsDead()) << "its whole Health, past its damage reduction";
     }},
    {"DynamiteBlastsAtItsOwnerAndThrowsBack",
     {{"className", "SkillAction_Dynamite"},
      {"prefabProj", "Proj_Dynamite"},
      {"value", "2.5"},
      {"aoe", "TRUE"},
      {"rangeRadius", "2"},
      {"lifeTime", "0.5"},
      {"damageRate", "1.5"}},
     [](ActionWorld& w)
     {
	     // Moved off the origin, so a blast left at a default position of zero would fail the
	     // check.
	     w.hero->SetPosition({1, 2, 0});
	     w.Fire(w.hero);
	     const auto blasts = w.Projectiles("Proj_Dynamite");
	     ASSERT_EQ(blasts.size(), 1u);
	     ActionWorld::ExpectNear(ActionWorld::At(blasts[0]), {1, 2, 0}, "at the hero");
	     // For this action the row's value cell is the strength of the knockback.
	     EXPECT_FLOAT_EQ(blasts[0]->projParam.knockback, 2.5f);
	     // damageRate 1.5 times the hero's damage of 10.
	     EXPECT_EQ(blasts[0]->projParam.damage, 15);
	     EXPECT_EQ(blasts[0]->projParam.targetTeam, Team::Player2);
     }},
    {"ZombieBulletShootsTheBaseAttackFourWaysFromTheUnit",
     {{"className", "SkillAction_ZombieBullet"}, {"condition", "ConditionProbKill"}, {"conditionValue", "1"}},
     [](ActionWorld& w)
     {
	     // The action borrows the projectile of the hero's base attack, so that attack has to be
	     // added before the shot. Its level-up condition is not raised here, so it fires nothing
	     // by itself.
	     w.hero->AddActiveSkill("Test_Base", 1);
	     w.slime->SetPosition({4, 1, 0});
	     w.Fire(w.slime);
	     std::multiset<int> headings;
	     // Asking for the arrow prefab, which only the base attack's row names, shows that the
	     // shots are built from that row.
	     for (const SkillObjectProj* shot : w.Projectiles("Proj_Enemy_Arrow"))
	     {
		     headings.insert(static_cast<int>(std::lround(ActionWorld::Heading(shot))));
		     ActionWorld::ExpectNear(shot->projParam.start, {4, 1, 0}, "from the unit");
	     }
	     // These headings are absolute, not measured from an aim: up, right, down and left.
	     EXPECT_EQ(headings, (std::multiset<int>{90, 0, -90, 180}));
     },
     {{"Test_Base", With(kShot, {{"prefabProj", "Proj_Enemy_Arrow"},
                                 {"isAttack", "TRUE"},
                                 {"target", "Enemy"},
                                 {"condition", "ConditionLevelUp"}})}}},
    {"RagePotionSendsTheOwnerBerserkAtEachCriticalKillOnce",
     {{"className", "SkillAction_RagePotion"}, {"duration", "2"}},
     [](ActionWorld& w)
     {
	     w.Fire(w.hero);
	     // A second handler would add a second buff for the one kill below, so firing again must
	     // leave the first hook as the only one.
	     w.Fire(w.hero);
	     EXPECT_EQ(w.hero->onCriticalKill.Count(), 1) << "hooked once, however often it fires";
	     // More damage than the slime has health, dealt as a critical hit, so the critical kill
	     // event is raised once.
	     w.slime->TakeDamage(w.hero, 1000, true, false, false);
	     const auto& added = ActionWorld::Buffs(w.hero).added;
	     ASSERT_EQ(added.size(), 1u);
	     EXPECT_EQ(added[0].key, "Buff_Berserk_1");
	     EXPECT_FLOAT_EQ(added[0].time, 2.0f);
	     // The handler belongs to the skill. Left on the hero after the release, it would still be
	     // called at later kills.
	     w.hero->RemoveActiveSkill("Test_Action");
	     EXPECT_EQ(w.hero->onCriticalKill.Count(), 0) << "the release takes its handler";
     }},
    {"WisePotionSendsTheOwnerBerserkAtOnce",
     {{"className", "SkillAction_WisePotion"}, {"duration", "4"}},
     [](ActionWorld& w)
     {
	     // 4 s × 0.5 gives the 2 s of the buff. Unlike the rage potion, this action needs no kill:
	     // firing it adds the buff directly.
	     w.hero->stats.EffectDuration().BaseValue = 0.5f;
	     w.Fire(w.hero);
	     const auto& added = ActionWorld::Buffs(w.hero).added;
	     ASSERT_EQ(added.size(), 1u);
	     EXPECT_EQ(added[0].key, "Buff_Berserk_1");
	     EXPECT_FLOAT_EQ(added[0].time, 2.0f);
     }},
    {"PedometerGrantsExperienceByMoveSpeed",
     {{"className", "SkillAction_Pedometer"}, {"value", "2"}},
     [](ActionWorld& w)
     {
	     w.Fire(w.hero);
	     EXPECT_FLOAT_EQ(w.skills->exp, 2.0f * w.hero->stats.MoveSpeed());
     }},
    {"ArtificialEyeSlowsTheEnemiesShotsWhileItIsHeld",
     {{"className", "SkillAction_ArtificialEye"}},
     [](ActionWorld& w)
     {
	     w.Fire(w.hero);
	     EXPECT_FLOAT_EQ(w.skills->GetProjTimeScale(Team::Player2), 0.5f);
	     // Only the opposing team is slowed; the owner's shots keep their full speed.
	     EXPECT_FLOAT_EQ(w.skills->GetProjTimeScale(Team::Player1), 1.0f);
	     w.hero->RemoveActiveSkill("Test_Action");
	     EXPECT_FLOAT_EQ(w.skills->GetProjTimeScale(Team::Player2), 1.0f);
     }},
    {"HunterGlovesRaiseDamagePerKillUntilTheOwnerIsHit",
     {{"className", "SkillAction_HunterGloves"}, {"value", "0.3"}},
     [](ActionWorld& w)
     {
	     w.Fire(w.hero);
	     // If the second execution hooked the events again, one kill would count twice and give
	     // 1.6 instead of 1.3.
	     w.Fire(w.hero);
	     const float damage = w.hero->stats.Damage();
	     // The kills are running totals. Each adds 0.3 to the factor until it stops at 2: three
	     // give 1.9, and a fourth gives 2.0 where 2.2 would follow without the limit.
	     struct Step
	     {
		     int kills;
		     float factor;
	     } steps[] = {{1, 1.3f}, {3, 1.9f}, {4, 2.0f}, {6, 2.0f}};
	     int kills = 0;
	     for (const Step& step : steps)
	     {
		     // Raises only the kills missing since the step before, and does so through the event,
		     // so the slime stays alive for the next round.
		     for (; kills < step.kills; ++kills)
			     w.hero->onKill.Invoke(w.slime);
		     EXPECT_NEAR(w.hero->stats.Damage(), damage * step.factor, 1e-3f) << step.kills << " kills";
	     }
	     w.hero->onHit.Invoke(w.slime);
	     EXPECT_FLOAT_EQ(w.hero->stats.Damage(), damage) << "a hit ends the streak";
	     // The hit has just cleared the bonus. One more kill builds it up again, so that the
	     // release has something to take back.
	     w.hero->onKill.Invoke(w.slime);
	     w.hero->RemoveActiveSkill("Test_Action");
	     EXPECT_FLOAT_EQ(w.hero->stats.Damage(), damage) << "the release takes the bonus";
	     EXPECT_TRUE(w.hero->onKill.IsEmpty());
	     EXPECT_TRUE(w.hero->onHit.IsEmpty());
     }},
    {"CombatManualRaisesCriticalDamagePerCriticalForAsLongAsItIsHeld",
     {{"className", "SkillAction_CombatManual"}, {"value", "0.25"}},
     [](ActionWorld& w)
     {
	     // Hooks the event; the bonus itself starts at zero, so the value read next is the plain
	     // one.
	     w.Fire(w.hero);
	     const float base = w.hero->stats.CriticalDamage();
	     w.slime->TakeDamage(w.hero, 1, true, false, false);
	     EXPECT_NEAR(w.hero->stats.CriticalDamage(), base * 1.25f, 1e-3f);
	     // The bonus adds up on the base value: two critical hits give 1 + 2 × 0.25 = 1.5, where
	     // compounding would give 1.5625. One point of damage each keeps the slime alive.
	     w.slime->TakeDamage(w.hero, 1, true, false, false);
	     EXPECT_NEAR(w.hero->stats.CriticalDamage(), base * 1.5f, 1e-3f);
	     w.hero->RemoveActiveSkill("Test_Action");
	     EXPECT_FLOAT_EQ(w.hero->stats.CriticalDamage(), base) << "the streak goes with the skill";
	     EXPECT_TRUE(w.hero->onCritical.IsEmpty());
     }},
    {"FlameShoesBurnTheGroundOnlyWhileARoomIsPlayed",
     {{"className", "SkillAction_FlameShoes"},
      {"prefabProj", "Proj_FlamePatch"},
      {"dotDamage", "TRUE"},
      {"buff", "Buff_Burn"},
      {"lifeTime", "2"},
      {"damageRate", "0.3"}},
     [](ActionWorld& w)
     {
	     // Outside a running room the action must place nothing, and it must not catch up later:
	     // the count after the second execution is one.
	     w.skills->roomPlaying = false;
	     w.Fire(w.hero);
	     EXPECT_TRUE(w.Projectiles().empty());
	     w.skills->roomPlaying = true;
	     // lifeTime 2 × 1.5 gives the patch its 3 s.
	     w.hero->stats.EffectDuration().BaseValue = 1.5f;
	     w.hero->SetPosition({-2, 3, 0});
	     w.Fire(w.hero);
	     const auto patches = w.Projectiles("Proj_FlamePatch");
	     ASSERT_EQ(patches.size(), 1u);
	     ActionWorld::ExpectNear(ActionWorld::At(patches[0]), {-2, 3, 0}, "where the hero stands");
	     EXPECT_FLOAT_EQ(patches[0]->Lifetime, 3.0f);
	     EXPECT_TRUE(patches[0]->IsFixed());
     }},
    {"SimpleProjFliesFromTheUnitAwayFromTheOwner",
     With(kShot, {{"className", "SkillAction_SimpleProj"}, {"updateRoation", "TRUE"}, {"condition", "ConditionDead"}}),
     [](ActionWorld& w)
     {
	     // Straight above the hero, so the line from owner to unit points at 90°.
	     w.slime->SetPosition({0, 4, 0});
	     w.Fire(w.slime);
	     const auto shots = w.Projectiles();
	     ASSERT_EQ(shots.size(), 1u);
	     ActionWorld::ExpectNear(shots[0]->projParam.start, {0, 4, 0}, "from the unit");
	     EXPECT_NEAR(ActionWorld::Heading(shots[0]), 90.0f, 1e-3f);
     }},
    {"IronShieldRingsTheOwnersBodyAndIsReplacedAtEachExecution",
     {{"className", "SkillAction_IronShield"}, {"prefabProj", "Obj_IronShield_3"}},
     [](ActionWorld& w)
     {
	     w.hero->stats.ProjScale().BaseValue = 1.5f;
	     w.Fire(w.hero);
	     auto* action = dynamic_cast<SkillAction_IronShield*>(w.skill);
	     SkillObjectShield* first = action->GetShield();
	     ASSERT_NE(first, nullptr);
	     // Hanging the ring on the body's transform makes it move with the hero with no update by
	     // the action.
	     EXPECT_EQ(first->GetTransform()->GetParent(), w.hero->offsetBody.Get());
	     EXPECT_FLOAT_EQ(first->GetTransform()->GetLocalScale().x, 1.5f);
	     EXPECT_EQ(first->Owner.Get(), w.hero);
	     w.Seconds(20);
	     EXPECT_TRUE(first->GetGameObject()->IsActiveSelf()) << "no end of its own";
	     w.Fire(w.hero);
	     EXPECT_NE(action->GetShield(), nullptr);
	     // A pool can hand out the same object again, so comparing pointers would prove nothing.
	     // The number in use tells replacing (1) from piling up (2).
	     EXPECT_EQ(PoolManager::Ability()->GetSpawner("Obj_IronShield_3")->InUseCount(), 1u)
	         << "the earlier ring went back to its pool";
	     w.hero->RemoveActiveSkill("Test_Action");
	     EXPECT_EQ(PoolManager::Ability()->GetSpawner("Obj_IronShield_3")->InUseCount(), 0u)
	         << "the ring goes with the skill (a new level makes a ring of its own)";
     }},
    {"MagneticFieldPlacesADomeOfItsRadiusAndReplacesIt",
     {{"className", "SkillAction_MagneticField"},
      {"prefabProj", "Obj_MagneticDome"},
      {"rangeRadius", "2.5"},
      {"duration", "4"},
      {"value", "0.3"},
      {"damageRate", "0.5"}},
     [](ActionWorld& w)
     {
	     // The dome's scale is its radius times this stat: 2.5 × 1.2 = 3.
	     w.hero->stats.ProjScale().BaseValue = 1.2f;
	     w.Fire(w.hero);
	     auto* action = dynamic_cast<SkillAction_MagneticField*>(w.skill);
	     SkillObjectDome* dome = action->GetDome();
	     ASSERT_NE(dome, nullptr);
	     EXPECT_EQ(dome->GetTransform()->GetParent(), w.hero->GetTransform());
	     EXPECT_FLOAT_EQ(dome->GetTransform()->GetLocalScale().x, 3.0f);
	     w.Fire(w.hero);
	     EXPECT_EQ(PoolManager::Ability()->GetSpawner("Obj_MagneticDome")->InUseCount(), 1u) << "replaced";
	     // Counted from the second execution, whose dome is the one still out, and just past its
	     // duration of 4 s.
	     w.Seconds(4.1);
	     // The action has to drop its pointer when the dome returns to the pool, since the object
	     // may be handed to another user.
	     EXPECT_EQ(action->GetDome(), nullptr) << "back in its pool after its duration";
	     EXPECT_EQ(PoolManager::Ability()->GetSpawner("Obj_MagneticDome")->InUseCount(), 0u);
     }},
};

std::string CaseName(const ::testing::TestParamInfo<ActionCase>& info)
{
	return info.param.name;
}
} // namespace

TEST_P(SkillActionTest, Acts)
{
	Build(GetParam().cells, GetParam().extraRows);
	// A failed assertion inside Build leaves only Build, not this body. The test stops here so
	// that no check works on a half-made world.
	if (!HasFatalFailure())
		GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(EveryAction, SkillActionTest, ::testing::ValuesIn(kCases), CaseName);

// All these classes are given the same stats row, so the stats they add must come from the row and
// not from the class. The hero is reused for each class, so a bundle that is not fully taken back
// would spoil the next one.
TEST_F(ActionWorld, StatBundlesAddTheirStatsRowAtEachExecutionAndTakeItBackOnRelease)
{
	const char* classes[] = {
	    "SkillAction_BulletWeight", "SkillAction_GunSpring",        "SkillAction_BulletDurability",
	    "SkillAction_SideBullet",   "SkillAction_BackBullet",       "SkillAction_FrontBullet",
	    "SkillAction_SniperScope",  "SkillAction_ResurrectionPill", "SkillAction_HoneyBadgerClaws"};
	// The rows are added before Build, which makes the world that uses them.
	for (const char* name : classes)
		AddSkillRow(std::string("Test_") + name,
		            {{"className", name}, {"stats", "Stats_10903"}, {"condition", "ConditionRoomArrival"}});
	// The world's own skill is a probe, so the stats read below come from the bundles alone.
	Build({{"className", "Test.Probe"}});
	for (const char* name : classes)
	{
		const std::string group = std::string("Test_") + name;
		hero->AddActiveSkill(group, 1);
		hero->UseActiveSkill(ActiveCondition::ConditionRoomArrival, hero);
		EXPECT_EQ(static_cast<int>(hero->stats.ProjSide()), 1) << name;
		EXPECT_EQ(static_cast<int>(hero->stats.ProjBack()), 1) << name;
		// Two executions of a row worth one arc point give 2, and a single release has to remove
		// both.
		hero->UseActiveSkill(ActiveCondition::ConditionRoomArrival, hero);
		EXPECT_EQ(static_cast<int>(hero->stats.ProjArc()), 2) << name << ": each execution adds it again";
		hero->RemoveActiveSkill(group);
		EXPECT_EQ(static_cast<int>(hero->stats.ProjArc()), 0) << name;
	}
}

// The factor is 1 minus 0.01 for each missing percent, but not below 0.1: at 40 health 60 % is
// missing, giving 0.4, while at 5 health 0.05 is raised to 0.1.
TEST_F(ActionWorld, TheCrisisSensorQuickensAttacksByMissingHealthWithinALimit)
{
	Build({{"className", "SkillAction_CrisisDetectionSensor"}, {"value", "0.01"}});
	struct Case
	{
		int hp;
		float factor;
	} cases[] = {{40, 0.4f}, {100, 1.0f}, {5, 0.1f}, {70, 0.7f}};
	// Read before the first execution; the factors below refer to this unmodified interval.
	const float interval = hero->stats.AttackInterval();
	// The values go down and up in turn, so a modifier that was added to the earlier one rather
	// than replacing it would miss the next factor.
	for (const Case& c : cases)
	{
		hero->SetCurrentHp(c.hp);
		Fire(hero);
		EXPECT_NEAR(hero->stats.AttackInterval(), interval * c.factor, 1e-4f) << c.hp << " % health";
	}
	hero->SetCurrentHp(100);
	Fire(hero);
	EXPECT_TRUE(hero->stats.AttackInterval().StatModifiers().empty()) << "at full health no modifier stays";
	// Puts a modifier back, since the full health before it left none for the release to remove.
	hero->SetCurrentHp(40);
	Fire(hero);
	hero->RemoveActiveSkill("Test_Action");
	EXPECT_FLOAT_EQ(hero->stats.AttackInterval(), interval);
}

TEST_F(ActionWorld, AZombieBulletWithoutABaseAttackSaysSo)
{
	Build({{"className", "SkillAction_ZombieBullet"}, {"condition", "ConditionDead"}});
	// Must exist before the shot, because the message is logged while the skill executes.
	LogCapture captured;
	Fire(slime);
	EXPECT_TRUE(Projectiles().empty());
	EXPECT_TRUE(captured.Contains("no base attack")) << captured.Text();
}

// The steps run on one hero that keeps its items, so each row gives the totals after all steps so
// far and their order matters. From level 1 to 3 of Skill_109 the side count stays 1: the old
// level's bundle is taken back before the new one counts.
TEST_F(ActionWorld, TheBulletItemsSwapTheirBundlesLevelByLevel)
{
	Build({{"className", "Test.Probe"}});
	struct Level
	{
		const char* item;
		int level;
		int side, arc, back, bounce, pierce;
	} levels[] = {
	    {"Skill_109", 1, 1, 0, 0, 0, 0},
	    {"Skill_109", 3, 1, 1, 1, 0, 0},
	    {"Skill_110", 2, 1, 1, 1, 1, 1},
	    {"Skill_110", 4, 1, 1, 1, 2, 2},
	};
	for (const Level& level : levels)
	{
		hero->AddActiveSkill(level.item, level.level);
		const std::string at = std::string(level.item) + " level " + std::to_string(level.level);
		EXPECT_EQ(static_cast<int>(hero->stats.ProjSide()), level.side) << at;
		EXPECT_EQ(static_cast<int>(hero->stats.ProjArc()), level.arc) << at;
		EXPECT_EQ(static_cast<int>(hero->stats.ProjBack()), level.back) << at;
		EXPECT_EQ(static_cast<int>(hero->stats.Bounce()), level.bounce) << at;
		EXPECT_EQ(static_cast<int>(hero->stats.Pierce()), level.pierce) << at;
	}
}
