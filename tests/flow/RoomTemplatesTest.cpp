/*
 * Builds rooms from their templates and checks that a run could be played in them: a walkable
 * start and exit, monsters that exist and can be reached, and a kill goal that matches what is
 * placed. Each table row is instantiated, given a navigation mesh of its own, examined and
 * destroyed before the next. A hand-written template covers markers that name no monster. The last
 * test loads the game scene on an offscreen display and reads pixels to see that walls and exit
 * are drawn, so the platform has to be started before it and stopped after.
 */
#include <set>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "Korvo/DB/Table.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/Platform.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "game/combat/common/AreaMasks.h"
#include "game/combat/scene/CameraManager.h"
#include "game/flow/app/Game.h"
#include "game/flow/app/GameScenes.h"
#include "game/flow/run/GameSystem.h"
#include "game/flow/run/Location.h"
#include "game/flow/run/LocationManager.h"
#include "game/flow/run/LocationPhase.h"
#include "game/flow/run/LocationTrigger.h"
#include "game/flow/run/Room.h"
#include "game/flow/run/RoomEscape.h"
#include "game/flow/run/RoomManager.h"
#include "game/flow/run/RoomStart.h"

using Engine::Vector3;
using Korvo::Table::Table;

namespace
{
/// Within a hair of the walkable mesh.
bool Walkable(Vector3 point)
{
	Engine::NavMeshHit hit;
	// The search reaches only 0.05 units, so a point beside the mesh does not pass by snapping to
	// a distant edge.
	return Engine::NavMesh::SamplePosition(point, hit, 0.05f, AreaMasks::Walkable());
}

bool Inside(const Engine::Bounds& bounds, Vector3 point)
{
	// Rooms are flat, so z is left out, and a point exactly on an edge counts as inside.
	return point.x >= bounds.Min().x && point.x <= bounds.Max().x && point.y >= bounds.Min().y &&
	       point.y <= bounds.Max().y;
}

class RoomTemplatesTest : public FlowTest
{
protected:
	void SetUp() override
	{
		FlowTest::SetUp();
		Table::Init();
		GameScenes::Register();
	}
};

/// The template's rooms: their start, exit, phases and monsters, checked on the template's own mesh.
void CheckRoom(const Korvo::Table::TableRoomData& row, Room& room)
{
	// Every row runs through the same checks, so each failure has to carry the row and template it
	// came from.
	SCOPED_TRACE(row.Key() + " (" + row.prefab() + ")");
	// A fatal failure returns from this function only, so the caller still destroys the room and
	// goes on with the next row.
	ASSERT_NE(room.GetRoomStart(), nullptr);
	ASSERT_NE(room.GetRoomEscape(), nullptr);
	ASSERT_NE(room.GetLocationManager(), nullptr);
	const Engine::Transform* exit = room.GetRoomEscape()->GetTransform();
	EXPECT_NE(exit->Find("Open"), nullptr);
	EXPECT_NE(exit->Find("Close"), nullptr);

	// The mesh is built from the room's children alone, so nothing else in the scene can make a
	// point walkable. It must exist before the first Walkable call.
	auto* surface = room.GetGameObject()->AddComponent<Engine::NavMeshSurface>();
	surface->SetCollectObjects(Engine::NavMeshSurface::CollectObjects::Children);
	ASSERT_TRUE(surface->BuildNavMesh());
	const Vector3 start = room.GetRoomStart()->GetTransform()->GetPosition();
	EXPECT_TRUE(Walkable(start));
	EXPECT_TRUE(Walkable(exit->GetPosition())) << "the hero can walk into the exit";
	EXPECT_TRUE(Inside(room.Bounds, start));
	EXPECT_TRUE(Inside(room.Bounds, exit->GetPosition()));

	const auto& phases = room.GetLocationManager()->Phases();
	EXPECT_FALSE(phases.empty());
	bool boss = false;
	size_t placed = 0;
	for (const auto& phase : phases)
		for (const auto& location : phase->Locations())
		{
			const LocationTrigger* trigger = location->GetTrigger();
			ASSERT_NE(trigger, nullptr);
			EXPECT_FALSE(trigger->UnitKeys().empty()) << location->GetGameObject()->GetName();
			// The start lies below the lower edge of every trigger, so no fight begins before the
			// hero has walked up.
			EXPECT_LT(start.y, trigger->GetCollider()->GetBounds().Min().y)
			    << "the hero starts outside " << location->GetGameObject()->GetName();
			// Summed over all phases and compared with the row's kill goal at the end. Two
			// triggers with 3 and 4 units need a goal of 7.
			placed += trigger->UnitKeys().size();
			for (size_t i = 0; i < trigger->UnitKeys().size(); ++i)
			{
				EXPECT_TRUE(Table::Unit::Contains(trigger->UnitKeys()[i])) << trigger->UnitKeys()[i];
				EXPECT_TRUE(Walkable(trigger->WorldPosition(i))) << trigger->UnitKeys()[i] << " #" << i;
				boss = boss || trigger->UnitKeys()[i] == "Unit_105";
			}
		}
	// Comparing both flags catches a boss room without its boss as well as a boss in an ordinary
	// room.
	EXPECT_EQ(boss, row.boss()) << "the boss stands in exactly the boss rooms";
	// The goal gauge counts the room's kills toward its row's goal; the exit opens once every
	// placed monster is dead, so the goal is exactly what the template places.
	EXPECT_EQ(static_cast<size_t>(row.endKillCount()), placed) << "the kill goal and the monsters placed";
}
} // namespace

TEST_F(RoomTemplatesTest, EveryRoomOfTheTableBuildsWithAStartAnExitAndReachableMonsters)
{
	std::set<std::string> checked;
	for (const auto& [key, row] : *Table::Room::GetDictionary())
	{
		// Opened before the template is built, so errors logged during instantiation are caught,
		// and renewed for each row so that they are blamed on the right one.
		Engine::LogCapture log;
		Engine::GameObject* clone = Engine::Templates::Instantiate(RoomManager::kFolder + row.prefab());
		ASSERT_NE(clone, nullptr) << key;
		Room* room = clone->GetComponent<Room>();
		ASSERT_NE(room, nullptr) << key;
		CheckRoom(row, *room);
		EXPECT_FALSE(log.Contains("error")) << key << ": " << log.Text();
		// Destroyed at once rather than left standing, so the next row is checked without this
		// room's mesh and colliders.
		Engine::Runtime::Instance().DestroyImmediate(clone);
		// Rows may share a template, which then counts once.
		checked.insert(row.prefab());
	}
	EXPECT_GE(checked.size(), 20u) << "each chapter has rooms of its own";
}

TEST_F(RoomTemplatesTest, AMarkerThatNamesNoMonsterIsLeftOutWithItsName)
{
	// Three markers cover the three cases: a name that stands for a monster, a name that stands
	// for none, and an unknown name whose tag carries a unit key.
	const char* document = R"({"name": "Broken", "components": [{"type": "LocationManager"}], "children": [
		{"name": "Phase", "components": [{"type": "LocationPhase"}], "children": [
			{"name": "Camp", "components": [{"type": "Location"}], "children": [
				{"name": "Trigger", "components": [{"type": "LocationTrigger"}, {"type": "BoxCollider2D"}]},
				{"name": "Units", "components": [{"type": "LocationUnit"}], "children": [
					{"name": "Monster_Normal_001", "components": [{"type": "UnitTag"}]},
					{"name": "Scarecrow", "components": [{"type": "UnitTag"}]},
					{"name": "Statue", "components": [{"type": "UnitTag", "fields": {"unitKey": "Unit_108"}}]}]}]}]}]})";
	std::string error;
	const auto parsed = Engine::Template::Parse(nlohmann::json::parse(document), error, "broken room");
	ASSERT_NE(parsed, nullptr) << error;
	Engine::LogCapture log;
	Engine::GameObject* clone = Engine::Templates::Instantiate(*parsed);
	// Inactive objects are searched too, so the trigger is found whatever state the template
	// leaves it in.
	const auto* trigger = clone->GetComponentInChildren<LocationTrigger>(true);
	ASSERT_NE(trigger, nullptr);
	// The unknown marker is skipped without disturbing the others, which keep their order.
	EXPECT_EQ(trigger->UnitKeys(), (std::vector<std::string>{"Unit_101", "Unit_108"}))
	    << "the tag's key stands for a marker of any name";
	EXPECT_TRUE(log.Contains("location 'Camp': the placed monster 'Scarecrow' names no monster template"));
	EXPECT_FALSE(clone->GetTransform()->Find("Phase/Camp/Units/Statue")->GetGameObject()->IsActiveSelf())
	    << "markers are only data";
}

/// The game scene on an offscreen phone display.
class RoomArtTest : public RoomTemplatesTest
{
protected:
	void SetUp() override
	{
		RoomTemplatesTest::SetUp();
		// A fatal failure during set-up makes the framework skip the test body, so nothing is
		// drawn without a display.
		ASSERT_TRUE(StartOffscreenPlatform());
	}
	void TearDown() override
	{
		// The scene goes first, while the platform it draws on is still running.
		RoomTemplatesTest::TearDown();
		Engine::Platform::Stop();
	}
};

TEST_F(RoomArtTest, TheRoomIsDrawnWithItsWallsAndAnExitThatLightsUpWhenItOpens)
{
	ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
	Game::Instance()->Init();
	Frames(2);
	Room* room = GameSystem::Instance()->CurrentRoom();
	ASSERT_NE(room, nullptr);
	const Engine::Camera* camera = CameraManager::Instance()->cam.Get();
	const auto pixel = [camera](const Engine::Bitmap& frame, Vector3 world)
	{
		const Vector3 screen = camera->WorldToScreenPoint(world);
		// Screen y counts up from the bottom and bitmap rows count down from the top. In a frame
		// 1000 high, y 0 is row 999.
		return frame.GetPixel(static_cast<int>(screen.x), frame.Height() - 1 - static_cast<int>(screen.y));
	};
	// A point slightly right of and above the exit's origin, so that the sample lands on the gate
	// itself.
	const Vector3 door = room->GetRoomEscape()->GetTransform()->GetPosition() + Vector3{0.5f, 0.2f, 0.0f};
	const Vector3 wall{-4.4f, door.y - 3.0f, 0.0f};
	// The hero walks up to the exit; the camera rises with it until the exit shows below the display.
	GameSystem::Instance()->Player()->GetTransform()->SetPosition(door - Vector3{0.5f, 3.0f, 0.0f});
	// The offsets cancel to put the hero 2.8 below the exit at the same x. The camera is then
	// moved there at once, so two frames are enough before the capture.
	CameraManager::Instance()->ForceUpdatePosition();
	Frames(2);
	const auto closed = Engine::Display::Instance().Capture();
	ASSERT_NE(closed, nullptr);
	const auto wallColour = pixel(*closed, wall);
	// Channels are compared with each other as well as with a limit, so the check holds for any
	// dark green and not one exact colour.
	EXPECT_LT(wallColour.r, wallColour.g) << "the Grasslands' hedge is green";
	EXPECT_LT(wallColour.g, 120) << "and darker than the floor";
	const auto shut = pixel(*closed, door);
	EXPECT_LT(shut.r + shut.g + shut.b, 120) << "a closed exit is a dark gate";

	// Opens the exit directly, without killing the room's monsters.
	room->ActiveEscape();
	Frames(1);
	// A new capture is needed, because the earlier bitmap still shows the closed gate. The sums
	// run from 0 to 765, so the limits of 120 and 500 leave a wide gap between dark and lit.
	const auto open = pixel(*Engine::Display::Instance().Capture(), door);
	EXPECT_GT(open.r + open.g + open.b, 500) << "an open exit glows";
}
