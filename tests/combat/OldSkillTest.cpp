/*
 * Drives the older skill classes directly: a test builds a world from skill rows, instantiates an
 * old skill by key and calls CanUse, Use and Release on it while time advances. The main skill of
 * that world is a probe that executes on each counted attack, so the tests can tell an attack from
 * the shots it leads to. Cooldown, charge and burst are checked just before and just after their
 * limits.
 */
#include <memory>
#include <string>
#include <vector>

#include "ActionWorld.h"
#include "engine/Log.h"
#include "game/combat/skills/OldSkillMachineGun_.h"
#include "game/combat/skills/OldSkillProj.h"
#include "game/combat/skills/RangeCircle.h"

namespace
{
/// A hero with the older skills, a slime in reach, and an attack-count probe that shows each
/// attack the older skills count.
class OldSkillTest : public ActionWorld
{
protected:
	// Merges each row in layers: the shared shot, this fixture's defaults, then the case's own
	// cells, which win, so a case with count 2 replaces the default 1.
	void Build(const std::map<std::string, Cells>& olds)
	{
		std::map<std::string, Cells> rows;
		for (const auto& [group, cells] : olds)
			rows["Test_Old_" + group] =
			    With(With(kShot, {{"target", "Enemy"}, {"interval", "1"}, {"damageRate", "0"}, {"count", "1"}}),
			         With(cells, {{"group", group}, {"updateRoation", "TRUE"}}));
		ActionWorld::Build({{"className", "Test.Probe"},
		                    {"condition", "ConditionAtkCount"},
		                    {"conditionValue", "1"},
		                    {"target", "Team"}},
		                   rows);
		probe = dynamic_cast<ProbeSkill*>(skill);
		// The older skills' cooldown counts from the start of the game.
		Seconds(1.05);
	}
	// The test owns the returned skill; it is not among the hero's held skills.
	std::unique_ptr<OldSkillBase_> Old(const std::string& key)
	{
		auto old = OldSkillBase_::Instantiate(hero, key, 1);
		EXPECT_NE(old, nullptr) << key;
		return old;
	}
	int Attacks() const { return static_cast<int>(probe->executed.size()); }
	// Counts the range circles under the hero, which stand there while a skill charges.
	size_t Markers() const
	{
		std::vector<RangeCircle*> found;
		hero->GetGameObject()->GetComponentsInChildren(found);
		return found.size();
	}

	ProbeSkill* probe = nullptr;
};
} // namespace

TEST_F(OldSkillTest, TheClassIsChosenByTheSkillKey)
{
	struct Case
	{
		const char* key;
		bool burst;
	} cases[] = {{"Skill_1001", true}, {"Skill_101", false}, {"Skill_10011", false}, {"", false}};
	// The whole key has to match: "Skill_10011" begins like the burst's key and still gives the
	// plain class.
	for (const Case& c : cases)
	{
		const std::unique_ptr<OldSkillBase_> old = OldSkillBase_::InstantiateInternal(c.key);
		EXPECT_EQ(dynamic_cast<OldSkillMachineGun_*>(old.get()) != nullptr, c.burst) << c.key;
		EXPECT_EQ(dynamic_cast<OldSkillProj*>(old.get()) != nullptr, !c.burst) << c.key;
	}
}

TEST_F(OldSkillTest, AKeyWithoutARowMakesNoSkill)
{
	Build({});
	Engine::LogCapture captured;
	EXPECT_EQ(OldSkillBase_::Instantiate(hero, "Test_Old_Missing", 1), nullptr);
	EXPECT_TRUE(captured.Contains("Test_Old_Missing")) << captured.Text();
}

TEST_F(OldSkillTest, ItFiresAtATargetInReachOncePerInterval)
{
	Build({{"Fan", {}}});
	const auto fan = Old("Fan");
	slime->SetPosition({20, 0, 0});
	EXPECT_FALSE(fan->CanUse()) << "nothing in reach";
	slime->SetPosition({4, 0, 0});
	ASSERT_TRUE(fan->CanUse());
	fan->Use();
	EXPECT_FALSE(fan->CanUse());
	// The interval is 1 s: at 0.9 the skill is still blocked, at 1.1 it is free again.
	Seconds(0.9);
	EXPECT_FALSE(fan->CanUse());
	Seconds(0.2);
	EXPECT_TRUE(fan->CanUse());
	// The cooldown is over and the slime in reach, so this flag alone turns the answer.
	hero->isIncapacitate = true;
	EXPECT_FALSE(fan->CanUse());
}

TEST_F(OldSkillTest, AUseWithoutChargingCountsTheAttackAndShootsAtOnce)
{
	Build({{"Fan", {{"count", "2"}}}});
	const auto fan = Old("Fan");
	hero->stats.ProjCount().BaseValue = 2.0f;
	ASSERT_TRUE(fan->CanUse());
	fan->Use();
	EXPECT_EQ(Attacks(), 1);
	const auto shots = Projectiles();
	ASSERT_EQ(shots.size(), 4u) << "ProjCount 2 × count 2";
	for (const SkillObjectProj* shot : shots)
	{
		EXPECT_EQ(shot->projParam.targetTeam, Team::Player2);
		ExpectNear(shot->projParam.start, fan->SpawnPosition, "from the hero");
	}
}

TEST_F(OldSkillTest, TheAttackIsCountedBeforeTheChargeAndAReleaseStopsTheCharge)
{
	Build({{"Charged", {{"chargingTime", "0.5"}, {"rangeType", "Circle"}, {"rangeRadius", "1"}}}});
	const auto charged = Old("Charged");
	ASSERT_TRUE(charged->CanUse());
	charged->Use();
	EXPECT_EQ(Attacks(), 1) << "counted at once, whatever isAttack says";
	EXPECT_EQ(Markers(), 1u);
	EXPECT_TRUE(Projectiles().empty());
	// The charge lasts 0.5 s: nothing at 0.45, the shot at 0.55.
	Seconds(0.45);
	EXPECT_TRUE(Projectiles().empty());
	Seconds(0.1);
	EXPECT_EQ(Projectiles().size(), 1u) << "the action after the charge";
	EXPECT_EQ(Markers(), 0u);

	Seconds(1.1);
	ASSERT_TRUE(charged->CanUse());
	charged->Use();
	charged->Release();
	EXPECT_EQ(Markers(), 0u);
	// Twice the charge time, so a charge still running would have fired.
	Seconds(1.0);
	EXPECT_EQ(Projectiles().size(), 0u) << "a released charge never starts its action";
}

TEST_F(OldSkillTest, TheBurstFiresItsVolleysUntilReleased)
{
	Build({{"Skill_1001", {{"count", "3"}}}});
	slime->SetPosition({5.5f, 0, 0});
	const auto burst = Old("Skill_1001");
	ASSERT_TRUE(burst->CanUse());
	burst->Use();
	EXPECT_EQ(Projectiles().size(), 1u) << "the first volley at once";
	Frames(8);
	EXPECT_EQ(Projectiles().size(), 3u) << "ProjCount 1 × count 3";

	Seconds(1.1);
	ASSERT_TRUE(burst->CanUse());
	// Shots of the first burst may still be counted, so the second is measured as a difference.
	const size_t before = Projectiles().size();
	burst->Use();
	burst->Release();
	Frames(8);
	EXPECT_EQ(Projectiles().size(), before + 1) << "the release ends the burst after its first volley";
}
