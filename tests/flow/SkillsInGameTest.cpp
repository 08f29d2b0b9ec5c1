/*
 * Plays the real skills in the loaded "Game" scene and checks what they do to the units: shots
 * leave the pools, hit, and return. The main fixture builds its own walled room in place of the
 * game's, so positions are known and no other monsters interfere. Tests spawn monsters, run frames
 * and then read the unit counts, pools, hit points or the drawn picture. The last test takes the
 * other way and lets the game set up its own first room.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "FlowFixture.h"
#include "Korvo/DB/Table.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "game/combat/common/Layers.h"
#include "game/combat/scene/CameraManager.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/scene/ResourceManager.h"
#include "game/combat/skills/SkillObjectProj.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/MonsterActor.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UtilUnit.h"
#include "game/flow/app/Game.h"
#include "game/flow/app/GameScenes.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/GameSystem.h"

using namespace Engine;
using Korvo::Table::Table;

namespace
{
/// The "Game" scene with the real skills, in a small walled room built by hand, the hero in the
/// middle with the ability it starts a run with.
class SkillsInGameTest : public OffscreenFlowTest
{
protected:
	// The order matters: the scene brings the managers, the floor and walls follow, and the hero
	// is created last. An ASSERT that fails here leaves SetUp at once.
	void SetUp() override
	{
		OffscreenFlowTest::SetUp();
		ASSERT_TRUE(SceneManager::LoadSceneNow("Game"));
		// What the game's set-up does, but for the room: this room is the test's own.
		ResourceManager::Instance()->Initialize();
		PoolManager::Instance()->Initialize();
		GameManager::Instance()->Initialize();
		NavMeshBuildSources floor;
		// The rectangle is a corner and a size: from (-8, -8), 16 wide and 16 high, centred on the
		// hero.
		floor.AddRectangle({-kHalf, -kHalf, 2 * kHalf, 2 * kHalf});
		ASSERT_TRUE(NavMesh::Build(floor));
		for (int side = 0; side < 4; ++side)
		{
			GameObject* wall = GameObject::Create("Wall");
			wall->SetLayer(Layers::Wall());
			// Sides 0 and 1 are the left and right walls, 2 and 3 the lower and upper ones; odd
			// sides lie on the positive half. Side 1 is thus the vertical wall at x = 8.
			const bool vertical = side < 2;
			const float at = side % 2 ? kHalf : -kHalf;
			wall->GetTransform()->SetPosition(vertical ? Vector2(at, 0) : Vector2(0, at));
			wall->AddComponent<BoxCollider2D>()->SetSize(vertical ? Vector2(1, 2 * kHalf) : Vector2(2 * kHalf, 1));
		}
		CameraManager::Instance()->SetBounds({{}, {kHalf, kHalf, 0}}, Vector3::Zero());
		GameSystem::Instance()->CreatePlayerUnit(Vector3::Zero());
		// The manager knows the player only after CreatePlayerUnit, so the pointer is read here
		// and not earlier.
		hero = UnitManager::Instance()->Player();
		ASSERT_NE(hero, nullptr);
	}
	void TearDown() override { OffscreenFlowTest::TearDown(); }
	// Turns seconds into frames at 60 per second. Adding 0.5 rounds to the nearest frame, so a
	// product just below 12 for 0.2 s still gives 12.
	static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
	// Spawns level 1 enemies of the hero. The cast leaves a null in the list for a unit that is no
	// MonsterActor, and the list keeps the order of the points.
	static std::vector<MonsterActor*> Monsters(const char* key, std::initializer_list<Vector3> at)
	{
		std::vector<MonsterActor*> monsters;
		for (Vector3 point : at)
			monsters.push_back(dynamic_cast<MonsterActor*>(UtilUnit::Spawn(key, 1, Team::Player2, point)));
		return monsters;
	}

	static constexpr float kHalf = 8.0f;
	HeroActor* hero = nullptr;
};
} // namespace

TEST_F(SkillsInGameTest, TheHerosStartingMachineGunShootsTheMonstersDown)
{
	ASSERT_EQ(hero->GetActiveSkills().size(), 1u);
	EXPECT_EQ(hero->GetActiveSkills()[0]->GetTableSkillLevelData()->className(), "SkillAction_MachineGun");
	const auto slimes = Monsters("Unit_101", {{4, 0, 0}, {-3, 3, 0}, {0, -5, 0}, {3, 4, 0}});
	for (MonsterActor* slime : slimes)
		ASSERT_NE(slime, nullptr);
	Seconds(0.2);
	// The spawner pointer is kept, so the same pool can be read again after the fight.
	const auto* bullets = PoolManager::Bullet()->GetSpawner("Proj_Bullet");
	EXPECT_GT(bullets->InUseCount(), 0u) << "bullets in flight";
	Seconds(8.0);
	EXPECT_EQ(UnitManager::Instance()->GetUnitCount(Team::Player2), 0) << "all four fell to its bullets";
	for (MonsterActor* slime : slimes)
		EXPECT_TRUE(slime->IsDead());
	EXPECT_GT(GameManager::Instance()->GetKillCount(Team::Player1), 3);
	// Gives shots still flying after the last kill time to end and return.
	Seconds(2.0);
	EXPECT_EQ(bullets->InUseCount(), 0u) << "every bullet went back to its pool";
}

TEST_F(SkillsInGameTest, TheBulletsAreDrawnOnTheirWayToTheTarget)
{
	// A target straight to the right makes the shot travel along x, which the search below relies
	// on.
	Monsters("Unit_101", {{5, 0, 0}});
	SkillObjectProj* bullet = nullptr;
	for (int frame = 0; frame < 120 && !bullet; ++frame)
	{
		Frames(1);
		// Pooled shots stay children while inactive, so the active flag has to be checked. An x
		// above 1.5 picks a shot that has left the hero in the middle and is not covered by it.
		for (Transform* shot : GameHierachy::Bullet()->Children())
			if (shot->GetGameObject()->IsActiveSelf() && shot->GetPosition().x > 1.5f)
				bullet = shot->GetComponent<SkillObjectProj>();
	}
	ASSERT_NE(bullet, nullptr);
	const Camera* camera = CameraManager::Instance()->cam.Get();
	const auto frame = Display::Instance().Capture();
	ASSERT_NE(frame, nullptr);
	const Vector3 screen = camera->WorldToScreenPoint(bullet->GetTransform()->GetPosition());
	// The warmest pixel around the bullet's centre: its yellow body over whatever lies under it.
	Color32 pixel{0, 0, 0, 0};
	// Warmth is red plus green minus blue: yellow (255, 230, 80) scores 405, white only 255.
	// Searching 7 by 7 pixels allows for rounding of the position.
	for (int dx = -3; dx <= 3; ++dx)
		for (int dy = -3; dy <= 3; ++dy)
		{
			// Screen y counts from the bottom and picture rows from the top, hence the flip: in a
			// picture 960 high, y = 500 is row 459.
			const Color32 at =
			    frame->GetPixel(static_cast<int>(screen.x) + dx, frame->Height() - 1 - static_cast<int>(screen.y) + dy);
			if (at.r + at.g - at.b > pixel.r + pixel.g - pixel.b)
				pixel = at;
		}
	EXPECT_GT(pixel.r, 200) << "a yellow bullet";
	EXPECT_GT(pixel.g, 170);
	EXPECT_LT(pixel.b, 150);
}

TEST_F(SkillsInGameTest, AWokenArcherShootsArrowsAtTheHero)
{
	// Disarms the hero, so the archer lives long enough to shoot.
	hero->RemoveActiveSkill("Skill_101");
	MonsterActor* archer = Monsters("Unit_102", {{5, 0, 0}})[0];
	archer->WakeUp();
	// Keeps the highest count seen over the 5 seconds, because arrows may all be back in the pool
	// by the last frame.
	size_t arrows = 0;
	for (int frame = 0; frame < 300; ++frame)
	{
		Frames(1);
		arrows = std::max(arrows, PoolManager::Bullet()->GetSpawner("Proj_Enemy_Arrow")->InUseCount());
	}
	EXPECT_GT(arrows, 0u) << "arrows in flight";
	EXPECT_LT(hero->CurrentHp(), static_cast<int>(hero->stats.Health())) << "its arrows landed";
}

namespace
{
using FirstRoomTest = OffscreenFlowTest;
} // namespace

TEST_F(FirstRoomTest, TheFirstRoomsMonstersFallToTheStartingSkill)
{
	ASSERT_TRUE(SceneManager::LoadSceneNow("Game"));
	// Here the game's own set-up makes the room, its monsters and the hero, so just one kill in 5
	// seconds is asked for.
	Game::Instance()->Init();
	Frames(5 * 60);
	EXPECT_GT(GameManager::Instance()->GetKillCount(Team::Player1), 0) << "the machine gun found its marks";
}
