/*
 * Plays combat in the "Game" scene and checks the outcome through unit state, pool counts,
 * analytics and pixels of the rendered frame. The fixture installs a run bridge and a skill
 * factory, loads the scene, then swaps the started room for a flat floor with the hero at the
 * origin. Tests spawn monsters or script input, advance whole frames, and then look at what
 * changed. The bridge and the factory are process-wide hooks, so they must be in place before the
 * game starts its hero and be cleared again afterwards.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "Korvo/DB/Table.h"
#include "engine/Application.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "game/combat/items/ItemManager.h"
#include "game/combat/scene/CameraManager.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/InputManager.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/skills/IActiveSkill.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/MonsterActor.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UtilDamage.h"
#include "game/combat/units/UtilUnit.h"
#include "game/flow/analytics/LOG_VALUES.h"
#include "game/flow/app/Game.h"
#include "game/flow/app/GameScenes.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/GameRunBridge.h"
#include "game/flow/run/GameSystem.h"
#include "game/flow/run/Room.h"
#include "game/flow/save/PersistentData.h"

using namespace Engine;
using Korvo::Table::Table;

namespace
{
/// The least attack a unit can have until the real skills come: a blow of the owner's Damage at
/// the nearest enemy in range, once per interval of its SkillLevel row.
class PlainAttack : public IActiveSkill
{
public:
	// Both pointers are borrowed: the skill neither copies nor frees its owner or its table row,
	// so they must outlive it.
	PlainAttack(UnitActor* owner, const Korvo::Table::TableSkillLevelData* row) : m_owner(owner), m_row(row) {}

	const Korvo::Table::TableSkillLevelData* GetTableSkillLevelData() const override { return m_row; }
	bool IsOk(ActiveCondition condition) override
	{
		// The order matters because FindTarget also stores the target that Use will strike. A
		// wrong condition stops the check before the target is touched, while a skill still
		// waiting out its interval has already refreshed it.
		return condition == m_row->condition() && FindTarget() && Time::GameTime() - m_last >= Interval();
	}
	void ConditionUpdate(ActiveCondition) override {}
	void Use(UnitActor*) override
	{
		// The interval restarts even when the target has gone by now and no blow lands.
		m_last = Time::GameTime();
		// Use does not search again. It relies on the target left by the last FindTarget and
		// strikes nothing if that reference has become null.
		if (UnitActor* target = m_target.Get())
			target->TakeDamage(m_owner, UtilDamage::ToInt(m_owner->stats.Damage()), false, false, false);
	}
	void Release() override {}
	bool FindTarget() override
	{
		// The nearest enemy is kept even when it is out of range, so GetTarget can return a unit
		// for which this method answered false.
		m_target = m_owner->GetNearEnemy();
		return m_target &&
		       Vector3::Distance(m_owner->GetPosition(), m_target->GetPosition()) <= m_owner->stats.AttackRange();
	}
	UnitActor* GetTarget() const override { return m_target.Get(); }
	float Interval() const override { return m_row->interval(); }

private:
	UnitActor* m_owner;
	const Korvo::Table::TableSkillLevelData* m_row;
	UnitRef m_target;
	// Minus infinity makes the elapsed time infinite on the first check, so the first blow never
	// waits for the interval, even at game time 0.
	double m_last = -std::numeric_limits<double>::infinity();
};

/// The game's bridge, with the starting ability granted as its skill until the run's progression
/// does it.
class StartingAttackBridge : public GameRunBridge
{
public:
	// The ability name is ignored: whichever one is levelled up, the hero gets Skill_101 at level
	// 1.
	void LevelUpAbility(std::string_view, UnitActor* hero) override { hero->AddActiveSkill("Skill_101", 1); }
};

/// The "Game" scene on an offscreen phone display with a floor to walk on, steered by a script.
class UnitsInGameTest : public OffscreenFlowTest
{
protected:
	void SetUp() override
	{
		OffscreenFlowTest::SetUp();
		// The bridge and the factory go in before Init, because Init already starts room 1 with
		// its hero, and the starting skill is granted through them.
		IRunBridge::Install(std::make_unique<StartingAttackBridge>());
		IActiveSkill::instantiate = [](UnitActor* owner, std::string_view key, int level)
		{
			const auto* row = Table::SkillLevel::GetData(key, level);
			// A key and level without a row in the table give no skill instead of one holding a
			// null row.
			return row ? std::make_unique<PlainAttack>(owner, row) : nullptr;
		};
		ASSERT_TRUE(SceneManager::LoadSceneNow("Game"));
		Game::Instance()->Init();

		// The game has started room 1 with its hero: the hero stays, on an open floor of its own.
		hero = GameSystem::Instance()->Player();
		ASSERT_NE(hero, nullptr);
		Room* room = GameSystem::Instance()->CurrentRoom();
		ASSERT_NE(room, nullptr);
		room->EndRoom();
		room->GetGameObject()->SetActive(false);
		GameObject::Destroy(room->GetGameObject());
		NavMeshBuildSources floor;
		// The floor is a square around the origin. The spawn points used below, at most 8 units
		// out, all lie on it.
		floor.AddRectangle({-15, -15, 30, 30});
		ASSERT_TRUE(NavMesh::Build(floor));
		CameraManager::Instance()->SetBounds({{}, {15, 15, 0}}, Vector3::Zero());
		// Starting at the origin lets the tests read a position directly as the distance walked.
		hero->SetPosition(Vector3::Zero());
	}
	void TearDown() override
	{
		// Both hooks are static and would otherwise carry over into the next test in the same
		// process.
		IActiveSkill::instantiate = nullptr;
		IRunBridge::Install(nullptr);
		OffscreenFlowTest::TearDown();
	}
	// Each call replaces the previous script with a new one, so a second call can again count its
	// times from 0.0. The returned reference depends on the input source holding the script, since
	// the local pointer ends with the call.
	ScriptedInput& Script()
	{
		auto script = std::make_shared<ScriptedInput>();
		Input::Instance().SetSource(script);
		return *script;
	}
	// Adding 0.5 rounds to the nearest frame, so a product that falls just short of a whole number
	// loses none. For example, 1.2 seconds gives 72.5, cut to 72 frames.
	static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
	/// The colour the last frame shows at a world point.
	static Color32 Pixel(Vector3 world)
	{
		const Camera* camera = CameraManager::Instance()->cam.Get();
		const auto frame = Display::Instance().Capture();
		if (!frame)
			return {};
		const Vector3 screen = camera->WorldToScreenPoint(world);
		// Screen y runs upwards from the bottom while frame rows run down from the top, so y is
		// mirrored: screen y 0 reads row Height() - 1. The point must be in view, as nothing here
		// clamps it.
		return frame->GetPixel(static_cast<int>(screen.x), frame->Height() - 1 - static_cast<int>(screen.y));
	}

	HeroActor* hero = nullptr;
};
} // namespace

TEST_F(UnitsInGameTest, TheHeroSpawnsFromItsPoolUnderTheUnitRootOnItsTeamLayer)
{
	EXPECT_EQ(hero->GetTransform()->GetParent(), GameHierachy::Unit());
	// A unit's layer number is the numeric value of its team.
	EXPECT_EQ(hero->GetGameObject()->GetLayer(), static_cast<int>(Team::Player1));
	EXPECT_TRUE(PoolManager::Unit()->IsSpawned(hero));
	EXPECT_EQ(hero->CurrentHp(), Table::Stats::GetData("Stats_1")->healthFlat());
	EXPECT_EQ(hero->GetActiveSkills().size(), 1u) << "the starting ability's skill";
	EXPECT_EQ(CameraManager::Instance()->target, hero->GetTransform()) << "the camera follows the hero";
	EXPECT_TRUE(InputManager::Instance()->InputAction) << "the input steers the hero";
	EXPECT_TRUE(hero->GetNavMeshAgent()->IsOnNavMesh());
}

TEST_F(UnitsInGameTest, TheHeroWalksWithTheKeysAndTheJoystick)
{
	const float speed = hero->stats.MoveSpeed();
	// The key is held for 1.0 of the 1.2 seconds run, so the hero has come to rest when measured
	// and the distance equals its speed times one second.
	Script().Hold({KeyCode::D}, 0.0, 1.0);
	Seconds(1.2);
	EXPECT_NEAR(hero->GetPosition().x, speed, 0.3f) << "a second of D";
	EXPECT_NEAR(hero->GetPosition().y, 0.0f, 0.05f);
	EXPECT_LT(hero->offsetFlip->GetLocalScale().x, 0.0f) << "facing right";

	Script().Steer({0.0f, 1.0f}, 0.0, 1.0);
	Seconds(1.2);
	// The first walk left y near 0, so y alone again measures one second of movement.
	EXPECT_NEAR(hero->GetPosition().y, speed, 0.4f) << "a second of joystick up";
	EXPECT_NEAR(CameraManager::Instance()->cam->GetTransform()->GetPosition().y, hero->GetPosition().y, 0.1f)
	    << "the camera keeps up";
}

TEST_F(UnitsInGameTest, TheHeroKillsTheMonstersPlacedAroundIt)
{
	Recorder& recorder = Record();
	// Set ahead of the kills, so the funnel event counted below is sent while the session count is
	// 1.
	PersistentData::SESSION_COUNT(1);
	std::vector<MonsterActor*> slimes;
	for (Vector3 at : {Vector3{4, 0}, Vector3{-3, 3}, Vector3{0, -5}})
		slimes.push_back(dynamic_cast<MonsterActor*>(UtilUnit::Spawn("Unit_101", 1, Team::Player2, at)));
	// A failed spawn or a unit of another type gives null here, and the pointers are used from the
	// next step on.
	for (MonsterActor* slime : slimes)
		ASSERT_NE(slime, nullptr);
	slimes[0]->WakeUp();
	// Units are counted as soon as they are spawned, without a frame in between.
	EXPECT_EQ(UnitManager::Instance()->GetUnitCount(Team::Player2), 3);

	Seconds(6.0);
	EXPECT_EQ(UnitManager::Instance()->GetUnitCount(Team::Player2), 0) << "all three fell to the hero";
	for (MonsterActor* slime : slimes)
		EXPECT_TRUE(slime->IsDead());
	EXPECT_EQ(recorder.Count("FTUE_FUNNEL"), 1) << LOG_VALUES::_05_First_Enemy_Killed << ", once";
	EXPECT_TRUE(hero->IsAlive());

	// A dead unit leaves the team count before its body has finished the death animation. The wait
	// covers that time from the table plus 0.2 seconds, or 12 frames, of margin.
	Seconds(Table::AsFloat("DEF_MONSTER_DEAD_ANI_TIME") + 0.2);
	EXPECT_EQ(PoolManager::Unit()->GetSpawner("Monster_Normal_001")->InUseCount(), 0u) << "back in their pool";
	// Spawned right after the pool has taken its units back, so death, health and state must have
	// been reset on reuse.
	MonsterActor* again = dynamic_cast<MonsterActor*>(UtilUnit::Spawn("Unit_101", 1, Team::Player2, {5, 5, 0}));
	ASSERT_NE(again, nullptr);
	EXPECT_FALSE(again->IsDead()) << "a pooled slime comes back whole";
	EXPECT_EQ(again->CurrentHp(), 20);
	EXPECT_EQ(again->GetState(), UnitState::Idle);
}

TEST_F(UnitsInGameTest, AWokenMonsterChasesAndHurtsTheHero)
{
	// Without its skill the hero cannot kill the slime, which would otherwise end the test before
	// the chase.
	hero->RemoveActiveSkill("Skill_101");
	MonsterActor* slime = dynamic_cast<MonsterActor*>(UtilUnit::Spawn("Unit_101", 1, Team::Player2, {8, 0, 0}));
	ASSERT_NE(slime, nullptr);
	Seconds(1.0);
	EXPECT_NEAR(slime->GetPosition().x, 8.0f, 1e-3f) << "asleep, it stays put";
	slime->WakeUp();
	Seconds(6.0);
	EXPECT_EQ(slime->GetState(), UnitState::Attack);
	EXPECT_LT(hero->CurrentHp(), hero->stats.Health()) << "its attacks landed";
}

TEST_F(UnitsInGameTest, TheUnitsAreDrawnInTheirColours)
{
	// An unarmed hero leaves both monsters standing for the picture.
	hero->RemoveActiveSkill("Skill_101");
	UtilUnit::Spawn("Unit_101", 1, Team::Player2, {3, 0, 0});
	UtilUnit::Spawn("Unit_105", 1, Team::Player2, {-4, 2, 0});
	Frames(2);
	// Pixel answers a failed capture with a default colour, so this check separates a missing
	// frame from a wrongly coloured unit.
	ASSERT_NE(Display::Instance().Capture(), nullptr);
	const Color32 heroBody = Pixel({0.0f, 0.3f, 0.0f});
	EXPECT_GT(heroBody.b, heroBody.r + 60) << "the hero is blue";
	const Color32 slimeBody = Pixel({3.0f, 0.25f, 0.0f});
	EXPECT_GT(slimeBody.g, slimeBody.r + 60) << "the slime is green";
	// The warlord stands at (-4, 2), so this samples 0.3 to the right of and 1.57 above its
	// position, where the crown is drawn.
	const Color32 crown = Pixel({-3.7f, 3.57f, 0.0f});
	EXPECT_GT(crown.r, 200) << "the warlord wears a golden crown";
	EXPECT_GT(crown.g, 150);
}

TEST_F(UnitsInGameTest, KilledMonstersLeaveGemsThatFlyToTheHeroIntoTheRunsExperience)
{
	for (Vector3 at : {Vector3{4, 0}, Vector3{-4, 1}})
		ASSERT_NE(UtilUnit::Spawn("Unit_101", 1, Team::Player2, at), nullptr);
	Seconds(3.0);
	EXPECT_EQ(UnitManager::Instance()->GetUnitCount(Team::Player2), 0);
	// This is a reference to the manager's own list, so the gem's position is read before Collect
	// empties the ground.
	const auto& lying = ItemManager::Instance()->GetItems();
	ASSERT_EQ(lying.size(), 2u) << "a gem where each slime fell";
	Seconds(1.0);
	const Vector3 gem = lying[0]->GetTransform()->GetPosition();
	const Color32 shown = Pixel(gem + Vector3(-0.03f, 0.33f, 0.0f));
	EXPECT_GT(shown.b, shown.r + 60) << "a small blue gem floats over the ground";

	const float before = GameManager::Instance()->UserExp();
	ItemManager::Instance()->Collect();
	Seconds(1.0);
	// Each gem is worth 10, so two add 20 to the experience read before collecting.
	EXPECT_FLOAT_EQ(GameManager::Instance()->UserExp(), before + 2 * 10.0f) << "Item_Exp_1 twice, no bonus";
	EXPECT_EQ(PoolManager::Unit()->GetSpawner("Item_Exp_Small")->InUseCount(), 0u) << "back in their pool";
}
