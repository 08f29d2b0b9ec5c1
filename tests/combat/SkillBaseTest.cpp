/*
 * Checks what skills share whatever their action: finding a target, waiting for reach, charging
 * behind a range marker, counting attacks and refusing unusable rows. The tests add their rows
 * first, then spawn the hero and give it a probe skill that records the unit handed to each
 * execution. Frames let a skill fire by itself, while UseActiveSkill and Use set it off directly.
 * The last tests make skills straight from rows, including the whole design table.
 */
#include <string>
#include <vector>

#include "SkillTestSupport.h"
#include "engine/Log.h"
#include "game/combat/common/Colors.h"
#include "game/combat/skills/RangeCircle.h"
#include "game/combat/skills/SkillPrefabs.h"
#include "game/combat/units/HeroActor.h"

using namespace Engine;
using Korvo::Table::Table;

namespace
{
class SkillBaseTest : public SkillTest
{
protected:
	HeroActor* Hero()
	{
		HeroActor* hero = Spawn<HeroActor>("Unit_1", Team::Player1);
		units->SetTagAs("Player", hero);
		return hero;
	}
	// The returned pointer does not own the skill. The unit's list holds it, so after
	// RemoveActiveSkill it may be read only if the test keeps a shared pointer of its own.
	ProbeSkill* Add(UnitActor* unit, const std::string& group)
	{
		unit->AddActiveSkill(group, 1);
		return SkillOf<ProbeSkill>(unit, group);
	}
	/// The range markers out now, at the units or under the effect root.
	std::vector<RangeCircle*> Markers() const
	{
		// Both searches write into this one vector and rely on results being appended. Only units
		// of Player1 are looked at, so a marker on a monster is not counted.
		std::vector<RangeCircle*> found;
		GameHierachy::Effect()->GetGameObject()->GetComponentsInChildren(found);
		for (const Engine::Ref<UnitActor>& unit : units->GetUnitGroup(Team::Player1))
			unit->GetGameObject()->GetComponentsInChildren(found);
		return found;
	}
	static float Radius(const UnitActor* unit) { return unit->GetNavMeshAgent()->GetRadius(); }
};
} // namespace

TEST_F(SkillBaseTest, AnEnemyIsInReachWhenTheGapBetweenTheBodiesIsWithinTheAttackRange)
{
	AddSkillRow("Test_Reach", {{"target", "Enemy"}, {"isAttack", "TRUE"}, {"interval", "100"}});
	HeroActor* hero = Hero();
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {3, 0, 0});
	ProbeSkill* skill = Add(hero, "Test_Reach");
	// The free space between the two bodies: the distance of their centres less both radii.
	const float gap =
	    Vector3::Distance(hero->offsetBody->GetPosition(), slime->GetPosition()) - Radius(hero) - Radius(slime);
	// The limit is inclusive: a range equal to the gap reaches, and one hundredth less does not.
	struct Case
	{
		float range;
		bool reaches;
	} cases[] = {{gap, true}, {gap + 1.0f, true}, {gap - 0.01f, false}};
	for (const Case& c : cases)
	{
		hero->stats.AttackRange().BaseValue = c.range;
		EXPECT_EQ(skill->FindTarget(), c.reaches) << "range " << c.range << " for a gap of " << gap;
		EXPECT_EQ(skill->GetTarget(), slime) << "the nearest enemy is kept in reach or not";
	}
}

TEST_F(SkillBaseTest, AnAttackWithoutAnEnemyInReachWaitsWithItsCooldownStillPassed)
{
	AddSkillRow("Test_Attack", {{"target", "Enemy"}, {"isAttack", "TRUE"}, {"interval", "100"}});
	HeroActor* hero = Hero();
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {20, 0, 0});
	ProbeSkill* skill = Add(hero, "Test_Attack");
	// The cooldown is ready throughout, so each of these frames is a chance to fire at a target
	// that is too far away.
	Frames(30);
	EXPECT_TRUE(skill->executed.empty());
	EXPECT_EQ(skill->GetTarget(), slime) << "the nearest enemy is found even out of reach";
	slime->SetPosition({2, 0, 0});
	// One frame is enough only because the cooldown is still ready. Had a vain try restarted the
	// interval of 100, nothing would happen here.
	Frames(1);
	EXPECT_EQ(skill->executed.size(), 1u) << "the condition was not used up while waiting";
}

TEST_F(SkillBaseTest, ASkillAtItsTeamTargetsAndSpawnsAtItsOwner)
{
	AddSkillRow("Test_Team", {{"target", "Team"}, {"spawnPosition", "Target"}, {"interval", "100"}});
	HeroActor* hero = Hero();
	// Away from the origin, so a spawn position left at zero would not pass for the hero's.
	hero->SetPosition({4, 5, 0});
	// An enemy close by that must not be picked, since the row targets the team.
	Spawn("Unit_101", Team::Player2, {6, 5, 0});
	ProbeSkill* skill = Add(hero, "Test_Team");
	Frames(1);
	ASSERT_EQ(skill->executed.size(), 1u);
	EXPECT_EQ(skill->GetTarget(), hero);
	EXPECT_EQ(skill->SpawnPosition, hero->GetPosition());
	EXPECT_EQ(skill->executed.front(), hero) << "a cooldown skill is handed its own unit";
}

TEST_F(SkillBaseTest, ChargingShowsARedMarkerAndExecutesWhenTheTimeIsUp)
{
	// A charging time of 0.01 is treated as none, so the skill executes inside the call and shows
	// no marker; 0.5 makes a real charge.
	struct Case
	{
		const char* charging;
		bool atOnce;
	} cases[] = {{"0.01", true}, {"0.5", false}};
	for (size_t i = 0; i < std::size(cases); ++i)
		AddSkillRow("Test_Charge_" + std::to_string(i),
		            {{"chargingTime", cases[i].charging}, {"rangeRadius", "2"}, {"interval", "100"}});
	HeroActor* hero = Hero();
	for (size_t i = 0; i < std::size(cases); ++i)
	{
		const std::string group = "Test_Charge_" + std::to_string(i);
		hero->AddActiveSkill(group, 1);
		ProbeSkill* skill = SkillOf<ProbeSkill>(hero, group);
		ASSERT_TRUE(hero->UseActiveSkill(ActiveCondition::ConditionCooldown, hero));
		if (cases[i].atOnce)
		{
			EXPECT_EQ(skill->executed.size(), 1u) << "no charging time: executed within the use";
			EXPECT_TRUE(Markers().empty());
		}
		else
		{
			EXPECT_TRUE(skill->executed.empty());
			const auto markers = Markers();
			ASSERT_EQ(markers.size(), 1u);
			EXPECT_EQ(markers[0]->SpriteRenderer->color, Colors::red) << "drawn in the warning red, even for the hero";
			EXPECT_EQ(markers[0]->GetTransform()->GetParent(), hero->GetTransform()) << "it moves with its owner";
			// The rangeRadius of 2 becomes the marker's scale on all axes.
			EXPECT_EQ(markers[0]->GetTransform()->GetLocalScale(), Vector3(2, 2, 2));
			// Stops just short of the 0.5 s charge; the 0.1 s after it brings the total to 0.55 s.
			Seconds(0.45);
			EXPECT_TRUE(skill->executed.empty());
			Seconds(0.1);
			EXPECT_EQ(skill->executed.size(), 1u);
			EXPECT_TRUE(Markers().empty()) << "the marker went with the charge";
		}
		// The condition is raised for the skills the hero holds, so the first case's skill must be
		// gone before the second is used.
		hero->RemoveActiveSkill(group);
	}
}

// The first charge would end at 0.5 s. The second starts at 0.25 s and ends at 0.75 s, so nothing
// has run at 0.65 s and one execution is there at 0.85 s.
TEST_F(SkillBaseTest, ANewChargeReplacesThePendingOneAndAReleaseEndsIt)
{
	AddSkillRow("Test_Charge", {{"chargingTime", "0.5"}, {"interval", "100"}});
	HeroActor* hero = Hero();
	ProbeSkill* skill = Add(hero, "Test_Charge");
	hero->UseActiveSkill(ActiveCondition::ConditionCooldown, hero);
	Seconds(0.25);
	skill->Use(hero);
	Seconds(0.4);
	EXPECT_TRUE(skill->executed.empty()) << "the first charge was replaced";
	Seconds(0.2);
	EXPECT_EQ(skill->executed.size(), 1u) << "only the second executes";

	// Starts a third charge directly, although the interval of 100 since the last use is far from
	// over.
	skill->Use(hero);
	EXPECT_FALSE(Markers().empty());
	// Keeps the skill alive past its removal, so that the probe can still be read to show that the
	// pending charge is dead.
	const std::shared_ptr<IActiveSkill> held = hero->GetActiveSkills().front();
	hero->RemoveActiveSkill("Test_Charge");
	EXPECT_TRUE(Markers().empty()) << "the release takes the marker";
	Seconds(1.0);
	EXPECT_EQ(skill->executed.size(), 1u) << "a released skill never executes";
	EXPECT_FALSE(skill->IsOk(ActiveCondition::ConditionCooldown));
}

TEST_F(SkillBaseTest, ABoxMarkerTurnsTowardsTheAim)
{
	AddSkillRow("Test_Box", {{"chargingTime", "1"},
	                         {"rangeType", "Rectangle"},
	                         {"rangeX", "10"},
	                         {"rangeY", "5"},
	                         {"target", "Enemy"},
	                         {"updateRoation", "TRUE"},
	                         {"interval", "100"}});
	HeroActor* hero = Hero();
	// At the height of the hero's body, which makes the aim run exactly along +x.
	Spawn("Unit_101", Team::Player2, {5, hero->offsetBody->GetPosition().y, 0});
	ProbeSkill* skill = Add(hero, "Test_Box");
	Frames(1);
	ASSERT_EQ(Markers().size(), 1u);
	EXPECT_NEAR(skill->Direction.x, 1.0f, 1e-4f);
	// atan2 gives 0 for this aim, and 0 - 90 = -90 is read back as 270, since Euler angles are
	// reported from 0 to 360.
	EXPECT_NEAR(Markers()[0]->GetTransform()->GetLocalEulerAngles().z, 270.0f, 1e-3f) << "atan2 − 90 for +x";
	// The draw size is one fifth of rangeX 10 and rangeY 5.
	EXPECT_EQ(Markers()[0]->SpriteRenderer->drawSize, Vector2(2.0f, 1.0f));
}

// An execution of an attack skill is itself counted as an attack. If that count could fire the
// other skill at once, the two would call each other without end; instead it waits for the next
// attack, which gives nine executions in ten attacks.
TEST_F(SkillBaseTest, TwoAttackCountSkillsDoNotSetEachOtherOffForEver)
{
	for (const char* group : {"Test_ChainA", "Test_ChainB"})
		AddSkillRow(group, {{"condition", "ConditionAtkCount"}, {"conditionValue", "2"}, {"isAttack", "TRUE"}});
	HeroActor* hero = Hero();
	ProbeSkill* first = Add(hero, "Test_ChainA");
	ProbeSkill* second = Add(hero, "Test_ChainB");
	for (int attack = 0; attack < 10; ++attack)
	{
		hero->UpdateActiveSkillCondition(ActiveCondition::ConditionAtkCount);
		hero->UseActiveSkill(ActiveCondition::ConditionAtkCount, nullptr);
	}
	// Each one's execution counts for both, so from the second attack on both fire at every one.
	EXPECT_EQ(first->executed.size(), 9u);
	EXPECT_EQ(second->executed.size(), 9u);
}

// The count runs 1, 2, 3 and fires; its own execution makes it 1 again, the next two attacks bring
// it to 3 and a second firing, and the sixth attack leaves it at 2.
TEST_F(SkillBaseTest, AnAttackSkillCountsItsOwnExecution)
{
	AddSkillRow("Test_Self", {{"condition", "ConditionAtkCount"}, {"conditionValue", "3"}, {"isAttack", "TRUE"}});
	HeroActor* hero = Hero();
	ProbeSkill* skill = Add(hero, "Test_Self");
	for (int attack = 0; attack < 6; ++attack)
	{
		hero->UpdateActiveSkillCondition(ActiveCondition::ConditionAtkCount);
		hero->UseActiveSkill(ActiveCondition::ConditionAtkCount, nullptr);
	}
	// 3 attacks, then its own execution is the first of the next three.
	EXPECT_EQ(skill->executed.size(), 2u);
}

TEST_F(SkillBaseTest, RowsThatMakeNoSkillAreRefusedWithTheirReason)
{
	AddSkillRow("Test_Unknown", {{"className", "SkillAction_Nothing"}});
	AddSkillRow("Test_Cloak", {{"className", "SkillAction_InvisibleCloak"}, {"condition", "ConditionLevelUp"}});
	AddSkillRow("Test_Bundle", {{"className", "SkillAction_SideBullet"}, {"stats", "Stats_Nothing"}});
	HeroActor* hero = Hero();
	// The missing level is reported although the class is unknown too, so the row is looked up
	// before the class. The cloak is refused because a level-up hands over no unit to act on.
	struct Case
	{
		const char* group;
		int level;
		const char* reason;
	} cases[] = {
	    {"Test_Unknown", 1, "no skill class 'SkillAction_Nothing'"},
	    {"Test_Unknown", 2, "'Test_Unknown' has no SkillLevel row of level 2"},
	    {"Test_Cloak", 1, "it acts on a unit, but its condition passes none"},
	    {"Test_Bundle", 1, "no Stats row 'Stats_Nothing'"},
	};
	for (const Case& c : cases)
	{
		// A new capture for each case keeps an earlier message from satisfying a later check.
		LogCapture captured;
		EXPECT_EQ(SkillBase::Instantiate(hero, c.group, c.level), nullptr) << c.group;
		EXPECT_TRUE(captured.Contains(c.reason)) << captured.Text();
	}
	hero->AddActiveSkill("Test_Cloak", 1);
	EXPECT_TRUE(hero->GetActiveSkills().empty()) << "the unit keeps no entry for it";
}

TEST_F(SkillBaseTest, EverySkillOfTheDesignDataIsMade)
{
	HeroActor* hero = Hero();
	UnitActor* slime = Spawn("Unit_101", Team::Player2, {30, 0, 0});
	const auto* rows = Table::SkillLevel::GetDictionary();
	ASSERT_NE(rows, nullptr);
	// An empty table would let the loop pass without having made a single skill.
	ASSERT_FALSE(rows->Empty());
	for (const auto& [key, row] : *rows)
	{
		LogCapture captured;
		// Searching backwards from position 0 can match only at the start, so this is a prefix
		// test. Groups starting with Skill_9 are made for the slime, the others for the hero.
		UnitActor* owner = row.group().rfind("Skill_9", 0) == 0 ? slime : static_cast<UnitActor*>(hero);
		EXPECT_NE(SkillBase::Instantiate(owner, row.group(), row.level()), nullptr) << key << ": " << captured.Text();
	}
}
