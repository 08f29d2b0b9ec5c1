/*
 * Checks skill actions by building a hero with one skill row, firing it near a slime and reading
 * projectiles, buffs, stats and pool counts. Most checks sit in a table that is expanded into one
 * parameterised test per case and class name, which holds classes sharing a case to the same
 * results. The test body merges the class name into the case's cells, builds the world and hands
 * itself to the case's function. Three separate tests cover changes of level, rows that cannot
 * make a skill, and two skills that share a buff key.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ActionWorld.h"
#include "engine/Log.h"
#include "game/combat/buffs/BuffData.h"
#include "game/combat/buffs/BuffStatus.h"
#include "game/combat/skills/SkillObjectShield.h"
#include "game/combat/skills/actions/Zelto/SkillAction_DistortionMagnet.h"
#include "game/combat/skills/actions/Zelto/SkillAction_IronShields.h"
#include "game/combat/units/UtilUnit.h"

using namespace Engine;

namespace
{
/// The actions' world with the real buffs, so that a buff given and taken back is seen as held.
class LaterWorld : public ActionWorld
{
public:
	void SetUp() override
	{
		ActionWorld::SetUp();
		BuffStatus::Install();
	}

	static const BuffData* Buff(UnitActor* unit, std::string_view key)
	{
		// The cast is unchecked and relies on SetUp having installed the real buffs. The result is
		// null while the unit does not hold the buff.
		return static_cast<BuffStatus*>(unit->buffStatus.get())->GetBuff(key);
	}
	// Counts the clones that are out of the ability pool, so an object left behind by a skill
	// shows as a count above zero.
	static size_t InUse(std::string_view prefab) { return PoolManager::Ability()->GetSpawner(prefab)->InUseCount(); }
};

struct LaterCase
{
	// Becomes part of the GoogleTest name, so it may hold only letters, digits and underscores.
	const char* name;
	/// The class, and those that only give it another name: each must act the same on the row.
	std::vector<const char*> classes;
	Cells cells;
	// Gets the running fixture. An ASSERT inside it leaves only this function, which is enough
	// because the test body does nothing afterwards.
	std::function<void(LaterWorld&)> check;
};

struct LaterParam
{
	// Points into kCases, which lives as long as the program, so the parameters can be copied
	// freely.
	const LaterCase* c;
	std::string className;
};

// GoogleTest finds this by its name and argument type; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const LaterParam& p, std::ostream* out)
{
	*out << p.c->name << " " << p.className;
}

// Only the table's tests need a parameter; the TEST_F tests stay on LaterWorld.
class LaterActionTest : public LaterWorld, public ::testing::WithParamInterface<LaterParam>
{
};

// A count of 2 gives two strikes 100 ms apart, and a lifeTime of 1 s keeps the first one alive
// while the second is checked.
const Cells kStrike = {
    {"prefabProj", "Proj_Lightning"}, {"count", "2"}, {"aoe", "TRUE"}, {"damageRate", "0.1"}, {"lifeTime", "1"}};
// rangeRadius is read back as the patch's scale and lifeTime as its Lifetime.
const Cells kPatch = {{"prefabProj", "Proj_FlamePatch"},
                      {"dotDamage", "TRUE"},
                      {"buff", "Buff_Burn"},
                      {"lifeTime", "2"},
                      {"rangeRadius", "1.5"},
                      {"damageRate", "0.3"}};
// value is the turning speed in degrees a second and duration the ring's life in seconds.
const Cells kRing = {{"prefabProj", "Obj_AlloyShield_2"},
                     {"duration", "2"},
                     {"damageRate", "0.5"},
                     {"value", "180"},
                     {"canKnockback", "TRUE"},
                     {"canDestroyBullet", "TRUE"}};
// The lifeTime of 2 is there to be ignored: the magnet has no timed end.
const Cells kMagnet = {{"prefabProj", "Proj_DistortionMagnet"},
                       {"dotDamage", "TRUE"},
                       {"buff", "Buff_StaticField_1"},
                       {"damageRate", "0.3"},
                       {"rangeRadius", "1.5"},
                       {"lifeTime", "2"}};

// The cell constants above must stay above: objects at namespace scope are initialised in the
// order of their definitions, and the cases copy them.
const LaterCase kCases[] = {
    {"MachineGunShootsWithTheBundleItCarries",
     {"Zelto.SkillAction_MachineGun", "Zelto.SkillAction_Slaughterer"},
     With(kShot, {{"count", "1"}, {"stats", "Stats_10904"}}),
     [](LaterWorld& w)
     {
	     EXPECT_EQ(static_cast<int>(w.hero->stats.ProjCount()), 2) << "on from the moment the skill is held";
	     w.slime->SetPosition({5.5f, 0, 0});
	     ASSERT_TRUE(w.Fire(nullptr));
	     EXPECT_EQ(w.Projectiles().size(), 7u) << "a volley with the bundle's side, back and arc shots";
	     w.Frames(8);
	     // ProjCount adds volleys and does not widen one: 2 x 1 volleys of 7 shots make 14.
	     EXPECT_EQ(w.Projectiles().size(), 14u) << "ProjCount 2 × count 1 volleys";
	     w.hero->RemoveActiveSkill("Test_Action");
	     EXPECT_EQ(static_cast<int>(w.hero->stats.ProjCount()), 1);
	     EXPECT_EQ(static_cast<int>(w.hero->stats.ProjSide()), 0) << "the release takes the bundle";
     }},
    {"MachineGunWithoutABundleIsThePlainBurst",
     {"Zelto.SkillAction_MachineGun"},
     With(kShot, {{"count", "3"}}),
     [](LaterWorld& w)
     {
	     w.slime->SetPosition({20, 0, 0});
	     w.skill->Execute(nullptr);
	     EXPECT_TRUE(w.Projectiles().empty()) << "out of reach when the burst starts";
	     w.slime->SetPosition({5.5f, 0, 0});
	     w.Fire(nullptr);
	     w.Frames(10);
	     // ProjCount stays 1 without a bundle, so 1 x 3 volleys of one shot. The exact total also
	     // shows that the execution without a target left no burst waiting.
	     EXPECT_EQ(w.Projectiles().size(), 3u);
     }},
    {"LightningWaitsBeforeEachStrike",
     {"Zelto.SkillAction_LightningLauncher", "Zelto.SkillAction_Zeus"},
     kStrike,
     [](LaterWorld& w)
     {
	     // Copied before the slime is moved, so the strikes are measured against the old place and
	     // not the slime's new one.
	     const Vector3 stood = w.slime->GetPosition();
	     ASSERT_TRUE(w.Fire(nullptr));
	     w.slime->SetPosition({-4, 2, 0});
	     EXPECT_TRUE(w.Projectiles().empty()) << "nothing at the firing itself";
	     w.Seconds(0.1);
	     EXPECT_EQ(w.Projectiles().size(), 1u) << "the first strike 100 ms later";
	     w.Seconds(0.1);
	     const auto strikes = w.Projectiles();
	     ASSERT_EQ(strikes.size(), 2u);
	     for (const SkillObjectProj* strike : strikes)
		     ActionWorld::ExpectNear(ActionWorld::At(strike), stood, "where the slime stood when it fired");
     }},
    {"LightningStopsWhenItsOwnerDies",
     {"Zelto.SkillAction_LightningLauncher", "Zelto.SkillAction_Zeus"},
     kStrike,
     [](LaterWorld& w)
     {
	     w.Fire(nullptr);
	     w.Seconds(0.1);
	     ASSERT_EQ(w.Projectiles().size(), 1u);
	     // Fallen but not yet dead: its skills are still held, so only the owner check can stop
	     // the strikes (a final death would release the skill and cancel them anyway).
	     w.hero->SetCurrentHp(0);
	     ASSERT_FALSE(UtilUnit::IsValid(w.hero));
	     ASSERT_NE(w.SkillOf(w.hero, "Test_Action"), nullptr);
	     // Three times the gap between strikes, yet shorter than a strike's life of 1 s: the
	     // second would have come by now, and the first is still counted.
	     w.Seconds(0.3);
	     EXPECT_EQ(w.Projectiles().size(), 1u) << "no strike after the owner fell";
     }},
    {"AdrenalineAnswersEveryHitWithTheRowsBuffUntilReleased",
     {"Zelto.SkillAction_AdrenalineInjection"},
     {{"buff", "Buff_Berserk_1"}, {"duration", "3"}},
     [](LaterWorld& w)
     {
	     // Were this stat applied, the row's 3 seconds would read 6.
	     w.hero->stats.EffectDuration().BaseValue = 2.0f;
	     w.Fire(w.hero);
	     w.Fire(w.hero);
	     EXPECT_EQ(w.hero->onHit.Count(), 1) << "hooked once";
	     EXPECT_EQ(LaterWorld::Buff(w.hero, "Buff_Berserk_1"), nullptr) << "nothing before a hit";
	     // Invoked by hand, so the answer to a hit is tested without needing a projectile to land.
	     w.hero->onHit.Invoke(w.slime);
	     w.Seconds(1);
	     // A second hit, one second into the buff, both renews it and adds to what the release
	     // must take back.
	     w.hero->onHit.Invoke(w.slime);
	     const BuffData* buff = LaterWorld::Buff(w.hero, "Buff_Berserk_1");
	     ASSERT_NE(buff, nullptr);
	     EXPECT_FLOAT_EQ(buff->time, 3.0f) << "the row's duration, renewed, not scaled";
	     w.hero->RemoveActiveSkill("Test_Action");
	     EXPECT_EQ(LaterWorld::Buff(w.hero, "Buff_Berserk_1"), nullptr) << "every stack it gave goes at once";
	     EXPECT_TRUE(w.hero->onHit.IsEmpty());
     }},
    {"SerumGivesTheRowsBuffAtEachExecution",
     {"Zelto.SkillAction_SuperSoldierSerum"},
     {{"buff", "Buff_Berserk_3"}, {"duration", "4"}},
     [](LaterWorld& w)
     {
	     w.hero->stats.EffectDuration().BaseValue = 2.0f;
	     w.Fire(w.hero);
	     const BuffData* buff = LaterWorld::Buff(w.hero, "Buff_Berserk_3");
	     ASSERT_NE(buff, nullptr);
	     EXPECT_FLOAT_EQ(buff->time, 4.0f);
	     // Just past the row's 4 seconds, and well short of the 8 that EffectDuration would make
	     // of them.
	     w.Seconds(4.1);
	     EXPECT_EQ(LaterWorld::Buff(w.hero, "Buff_Berserk_3"), nullptr) << "it runs out by itself";
	     // Two executions, so the release has more than one gift to take back.
	     w.Fire(w.hero);
	     w.Fire(w.hero);
	     w.hero->RemoveActiveSkill("Test_Action");
	     EXPECT_EQ(LaterWorld::Buff(w.hero, "Buff_Berserk_3"), nullptr) << "the release takes it back";
     }},
    {"FlameShoesUseTheRowsOwnSizeAndLifetime",
     {"Zelto.SkillAction_FlameShoes", "Zelto.SkillAction_MagmaBoots"},
     kPatch,
     [](LaterWorld& w)
     {
	     w.skills->roomPlaying = false;
	     w.Fire(w.hero);
	     EXPECT_TRUE(w.Projectiles().empty()) << "only while a room is played";
	     w.skills->roomPlaying = true;
	     // If these stats were applied, the size would be 1.5 x 2 = 3 and the lifetime 2 x 1.5 =
	     // 3, so neither could pass for the row's own number.
	     w.hero->stats.ProjScale().BaseValue = 2.0f;
	     w.hero->stats.EffectDuration().BaseValue = 1.5f;
	     w.hero->SetPosition({-2, 3, 0});
	     w.Fire(w.hero);
	     const auto patches = w.Projectiles("Proj_FlamePatch");
	     // A single patch also shows that the firing outside a played room was dropped and not put
	     // off.
	     ASSERT_EQ(patches.size(), 1u);
	     ActionWorld::ExpectNear(ActionWorld::At(patches[0]), {-2, 3, 0}, "where the hero stands");
	     EXPECT_FLOAT_EQ(patches[0]->GetTransform()->GetLocalScale().x, 1.5f);
	     EXPECT_FLOAT_EQ(patches[0]->Lifetime, 2.0f);
	     EXPECT_EQ(patches[0]->projParam.targetTeam, Team::Player2);
     }},
    {"ShieldsTurnWithTheRowsNumbersAndEndAfterTheRowsDuration",
     {"Zelto.SkillAction_IronShields", "Zelto.SkillAction_SuperAlloyShields"},
     kRing,
     [](LaterWorld& w)
     {
	     // Unlike the flame patch and the magnet, the ring does take its scale from ProjScale;
	     // only its duration ignores the owner's stats.
	     w.hero->stats.ProjScale().BaseValue = 1.5f;
	     w.hero->stats.EffectDuration().BaseValue = 3.0f;
	     w.Fire(w.hero);
	     // The cast has to succeed for both class names of this case, so the second must be a kind
	     // of the first.
	     auto* action = dynamic_cast<Zelto::SkillAction_IronShields*>(w.skill);
	     ASSERT_NE(action, nullptr);
	     SkillObjectShield* ring = action->GetShield();
	     ASSERT_NE(ring, nullptr);
	     EXPECT_EQ(ring->GetTransform()->GetParent(), w.hero->offsetBody.Get());
	     EXPECT_FLOAT_EQ(ring->GetTransform()->GetLocalScale().x, 1.5f);
	     EXPECT_FLOAT_EQ(ring->damageRate, 0.5f);
	     EXPECT_TRUE(ring->canKnockback);
	     EXPECT_TRUE(ring->canDestroyBullet);
	     w.Seconds(0.5);
	     // The remainder folds the angle into -180 to 180 and abs drops the direction: 270 becomes
	     // -90 and then 90.
	     EXPECT_NEAR(std::abs(std::remainder(ring->GetTransform()->GetLocalEulerAngles().z, 360.0f)), 90.0f, 1.0f)
	         << "180 degrees a second";
	     w.Fire(w.hero);
	     EXPECT_EQ(LaterWorld::InUse("Obj_AlloyShield_2"), 1u) << "a new execution replaces the ring";
	     // The first ring would have ended 2.3 s after its start, but the second has lived only
	     // 1.8 of its 2 s. Another 0.3 s brings it to 2.1 and ends it.
	     w.Seconds(1.8);
	     EXPECT_NE(action->GetShield(), nullptr) << "the new ring's own two seconds";
	     w.Seconds(0.3);
	     EXPECT_EQ(action->GetShield(), nullptr) << "gone after the row's duration, not scaled";
	     EXPECT_EQ(LaterWorld::InUse("Obj_AlloyShield_2"), 0u);
	     // The earlier rings are gone, so a fresh one is needed to see the release remove it.
	     w.Fire(w.hero);
	     w.hero->RemoveActiveSkill("Test_Action");
	     EXPECT_EQ(LaterWorld::InUse("Obj_AlloyShield_2"), 0u) << "the ring goes with the skill";
     }},
    {"MagnetRidesOnItsOwnerUntilReplacedOrReleased",
     {"Zelto.SkillAction_DistortionMagnet", "Zelto.SkillAction_Fluxor"},
     kMagnet,
     [](LaterWorld& w)
     {
	     w.hero->stats.ProjScale().BaseValue = 2.0f;
	     // Out of the magnet's reach at first. Once the hero stands at 10 the slime is 1 unit
	     // away, inside the radius of 1.5, so only a magnet that moved along can shock it.
	     w.slime->SetPosition({11, 0, 0});
	     w.Fire(w.hero);
	     auto* action = dynamic_cast<Zelto::SkillAction_DistortionMagnet*>(w.skill);
	     ASSERT_NE(action, nullptr);
	     SkillObjectProj* magnet = action->GetMagnet();
	     ASSERT_NE(magnet, nullptr);
	     EXPECT_EQ(magnet->GetTransform()->GetParent(), w.hero->GetTransform());
	     EXPECT_FLOAT_EQ(magnet->GetTransform()->GetLocalScale().x, 1.5f) << "its row's size, whatever ProjScale";
	     EXPECT_TRUE(std::isinf(magnet->Lifetime)) << "no timed end";
	     w.hero->SetPosition({10, 0, 0});
	     // As long as the row's lifeTime, so a magnet that obeyed that cell would be gone.
	     w.Seconds(2);
	     EXPECT_EQ(action->GetMagnet(), magnet);
	     ActionWorld::ExpectNear(ActionWorld::At(magnet), {10, 0, 0}, "it follows its owner");
	     EXPECT_NE(LaterWorld::Buff(w.slime, "Buff_StaticField_1"), nullptr) << "the slime in it is shocked";
	     w.Fire(w.hero);
	     EXPECT_EQ(LaterWorld::InUse("Proj_DistortionMagnet"), 1u) << "replaced";
	     w.hero->RemoveActiveSkill("Test_Action");
	     EXPECT_EQ(LaterWorld::InUse("Proj_DistortionMagnet"), 0u) << "it goes with the skill";
	     EXPECT_EQ(LaterWorld::Buff(w.slime, "Buff_StaticField_1"), nullptr) << "and so does its shock";
     }},
    {"MagnetIsUsedUpByItsLastPierce",
     {"Zelto.SkillAction_DistortionMagnet"},
     {{"prefabProj", "Proj_DistortionMagnet"}, {"damageRate", "1"}, {"rangeRadius", "1"}, {"lifeTime", "2"}},
     [](LaterWorld& w)
     {
	     // Without dotDamage the magnet acts as an ordinary shot: it hits the slime once and is
	     // spent.
	     w.slime->SetPosition({0.5f, 0, 0});
	     const int hp = w.slime->CurrentHp();
	     w.Fire(w.hero);
	     w.Frames(3);
	     EXPECT_EQ(w.slime->CurrentHp(), hp - 10) << "the hero's Damage";
	     // The magnet went back to its pool by itself, so the action must stop handing out the
	     // parked clone.
	     EXPECT_EQ(dynamic_cast<Zelto::SkillAction_DistortionMagnet*>(w.skill)->GetMagnet(), nullptr);
	     EXPECT_EQ(LaterWorld::InUse("Proj_DistortionMagnet"), 0u) << "back in the ability pool";
     }},
    {"BandageHealsTheOwnerAtEveryKill",
     {"Zelto.SkillAction_MedicalBandage"},
     {{"healRate", "0.05"}},
     [](LaterWorld& w)
     {
	     w.Fire(w.hero);
	     w.Fire(w.hero);
	     EXPECT_EQ(w.hero->onKill.Count(), 1) << "hooked once";
	     w.hero->SetCurrentHp(50);
	     w.hero->onKill.Invoke(w.slime);
	     EXPECT_EQ(w.hero->CurrentHp(), 55) << "5 % of its 100 Health";
	     w.hero->RemoveActiveSkill("Test_Action");
	     EXPECT_TRUE(w.hero->onKill.IsEmpty());
     }},
    {"LumivexHealsAndAddsItsBundleAtEachExecution",
     {"Zelto.SkillAction_Lumivex"},
     {{"healRate", "0.05"}, {"stats", "Stats_4001"}},
     [](LaterWorld& w)
     {
	     const float damage = w.hero->stats.Damage();
	     w.Fire(w.hero);
	     EXPECT_NEAR(w.hero->stats.Damage(), damage * 1.1f, 1e-3f);
	     w.Fire(w.hero);
	     // The bundles multiply: 1.1 x 1.1 gives 1.21 times the damage, not 1.2.
	     EXPECT_NEAR(w.hero->stats.Damage(), damage * 1.1f * 1.1f, 1e-3f) << "added again";
	     w.hero->SetCurrentHp(50);
	     w.hero->onKill.Invoke(w.slime);
	     // Two executions still heal only 5 for a kill, so the heal is hooked once while the
	     // bundle is added each time.
	     EXPECT_EQ(w.hero->CurrentHp(), 55);
	     w.hero->RemoveActiveSkill("Test_Action");
	     EXPECT_FLOAT_EQ(w.hero->stats.Damage(), damage);
	     EXPECT_TRUE(w.hero->onKill.IsEmpty());
     }},
};

// Pairs each case with each of its class names. The loop takes the cases by reference because the
// parameters keep their addresses; a copy would leave them dangling.
std::vector<LaterParam> EveryClass()
{
	std::vector<LaterParam> params;
	for (const LaterCase& c : kCases)
		for (const char* className : c.classes)
			params.push_back({&c, className});
	return params;
}

std::string CaseName(const ::testing::TestParamInfo<LaterParam>& info)
{
	std::string name = std::string(info.param.c->name) + "_" + info.param.className;
	// GoogleTest rejects dots in test names, so "Zelto.SkillAction_Zeus" ends the name as
	// "Zelto_SkillAction_Zeus".
	for (char& ch : name)
		if (ch == '.')
			ch = '_';
	return name;
}
} // namespace

TEST_P(LaterActionTest, Acts)
{
	Build(With(GetParam().c->cells, {{"className", GetParam().className}}));
	// A fatal failure inside Build returns only from Build, so it is tested here before the check
	// uses a skill that may not exist.
	if (!HasFatalFailure())
		GetParam().c->check(*this);
}

INSTANTIATE_TEST_SUITE_P(EveryLaterAction, LaterActionTest, ::testing::ValuesIn(EveryClass()), CaseName);

TEST_F(LaterWorld, TheLaterMachineGunSwapsItsBundleLevelByLevel)
{
	const Cells gun = With(kShot, {{"className", "Zelto.SkillAction_MachineGun"}, {"group", "Test_Gun"}});
	// The main skill is a probe, which leaves the gun as the source of the stats measured. Its
	// three rows share a group and differ in level and bundle.
	Build({{"className", "Test.Probe"}}, {{"Test_Gun_1", With(gun, {{"stats", "Stats_10904"}})},
	                                      {"Test_Gun_2", With(gun, {{"level", "2"}, {"stats", "Stats_10903"}})},
	                                      {"Test_Gun_3", With(gun, {{"level", "3"}, {"stats", "Stats_10903"}})}});
	struct Level
	{
		int level;
		// The first bundle raises both stats, the second only the side shots. A bundle not taken
		// back would show as 2 side shots on level 2 and 3 on level 3.
		int projCount, side;
	} levels[] = {{1, 2, 1}, {2, 1, 1}, {3, 1, 1}};
	for (const Level& level : levels)
	{
		hero->AddActiveSkill("Test_Gun", level.level);
		EXPECT_EQ(static_cast<int>(hero->stats.ProjCount()), level.projCount) << "level " << level.level;
		EXPECT_EQ(static_cast<int>(hero->stats.ProjSide()), level.side)
		    << "level " << level.level << ": the same bundle on two levels is held once";
	}
}

TEST_F(LaterWorld, RowsThatDoNotFitTheirActionMakeNoSkill)
{
	struct Case
	{
		Cells cells;
		// Must appear in the log when the row is refused; an absent cell is reported as an empty
		// key.
		const char* message;
	} cases[] = {
	    {{{"className", "Zelto.SkillAction_MachineGun"}, {"stats", "Stats_Nope"}}, "no Stats row 'Stats_Nope'"},
	    {{{"className", "Zelto.SkillAction_Lumivex"}, {"healRate", "0.1"}}, "no Stats row ''"},
	    {{{"className", "Zelto.SkillAction_AdrenalineInjection"}, {"buff", "Buff_Nope"}}, "no Buff row 'Buff_Nope'"},
	    {{{"className", "Zelto.SkillAction_SuperSoldierSerum"}}, "no Buff row ''"},
	};
	std::map<std::string, Cells> rows;
	for (size_t i = 0; i < std::size(cases); ++i)
		rows["Test_Unfit_" + std::to_string(i)] = cases[i].cells;
	Build({{"className", "Test.Probe"}}, rows);
	for (size_t i = 0; i < std::size(cases); ++i)
	{
		const std::string group = "Test_Unfit_" + std::to_string(i);
		// A new capture for each row, so a message from an earlier row cannot satisfy this one.
		LogCapture captured;
		hero->AddActiveSkill(group, 1);
		EXPECT_EQ(SkillOf(hero, group), nullptr) << group;
		EXPECT_TRUE(captured.Contains(cases[i].message)) << captured.Text();
	}
	EXPECT_EQ(static_cast<int>(hero->stats.ProjCount()), 1) << "nothing of an unmade skill stays on its owner";
}

TEST_F(LaterWorld, TwoSkillsOfOneBuffKeyEachTakeBackOnlyWhatTheyGave)
{
	// An adrenaline injection and a serum on one key, as a design may well give them.
	Build({{"className", "Zelto.SkillAction_AdrenalineInjection"}, {"buff", "Buff_Berserk_1"}, {"duration", "1"}},
	      {{"Test_Serum",
	        {{"className", "Zelto.SkillAction_SuperSoldierSerum"},
	         {"condition", "ConditionOnAbilityAdded"},
	         {"buff", "Buff_Berserk_1"},
	         {"duration", "4"}}}});
	Fire(hero);
	hero->onHit.Invoke(slime);
	// Longer than the injection's duration of 1 s, so its stack has ended by itself and must no
	// longer count as something to take back.
	Seconds(1.2);
	ASSERT_EQ(Buff(hero, "Buff_Berserk_1"), nullptr) << "the injection's berserk ran out";

	// The serum's berserk is a life of its own: the injection leaving takes nothing of it.
	hero->AddActiveSkill("Test_Serum", 1);
	ASSERT_NE(Buff(hero, "Buff_Berserk_1"), nullptr);
	hero->RemoveActiveSkill("Test_Action");
	ASSERT_NE(Buff(hero, "Buff_Berserk_1"), nullptr) << "the serum's berserk runs on";

	// Both stacked on one life: each takes back its own stack.
	hero->AddActiveSkill("Test_Action", 1);
	// The earlier instance was removed from the hero, so the fixture's pointer is set to the new
	// one before firing.
	skill = SkillOf(hero, "Test_Action");
	Fire(hero);
	hero->onHit.Invoke(slime);
	// One stack from the serum's execution on being added and one from the injection's answer to
	// the hit.
	ASSERT_EQ(Buff(hero, "Buff_Berserk_1")->stack, 2);
	hero->RemoveActiveSkill("Test_Action");
	ASSERT_NE(Buff(hero, "Buff_Berserk_1"), nullptr);
	EXPECT_EQ(Buff(hero, "Buff_Berserk_1")->stack, 1);
	hero->RemoveActiveSkill("Test_Serum");
	EXPECT_EQ(Buff(hero, "Buff_Berserk_1"), nullptr);
}
