/*
 * Checks small development helpers: a gizmo colour alias, GUI style copies, tile swapping on a
 * Tilemap, and a component that swaps tiles when a key is pressed. The first two work on
 * process-wide state, so what they write outlives the test. The component test scripts the input,
 * runs frames and reads the map before and after the key.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FlowFixture.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/flow/dev/UtilStyle.h"
#include "game/flow/dev/test.h"
#include "game/flow/run/GizmosHandle.h"

namespace
{
using Engine::Tile;
using Engine::Tilemap;

TEST(GizmosHandleTest, ItsColourIsTheEnginesGizmoColour)
{
	// Written through one name and read through the other, in both directions, which holds only if
	// both are the same variable.
	GizmosHandle::color = Engine::Color::Red();
	EXPECT_EQ(Engine::Gizmos::color, Engine::Color::Red());
	Engine::Gizmos::color = Engine::Color::White();
	EXPECT_EQ(GizmosHandle::color, Engine::Color::White());
}

TEST(UtilStyleTest, EachStyleIsACopyOfTheBuiltInStyleOfItsKindMadeOnce)
{
	EXPECT_EQ(UtilStyle::button().name, "button");
	EXPECT_EQ(UtilStyle::box().name, "box");
	EXPECT_EQ(UtilStyle::handleLabel().name, "label");
	UtilStyle::button().fontSize = 30;
	EXPECT_EQ(UtilStyle::button().fontSize, 30) << "one style for the process";
	EXPECT_NE(Engine::GUIStyle::BuiltIn("button").fontSize, 30) << "the engine's own is untouched";
}

TEST(TilemapTest, SwapPutsTheNewTileInEveryCellOfTheOldAndNullEmptiesThem)
{
	Tilemap map;
	auto grass = std::make_shared<Tile>(), stone = std::make_shared<Tile>();
	map.SetTile(0, 0, grass);
	map.SetTile(1, 0, grass);
	map.SetTile(0, 1, stone);
	// SwapTile finds cells by tile address and returns how many it changed: two grass cells here,
	// then all three once they are stone.
	EXPECT_EQ(map.SwapTile(grass.get(), stone), 2);
	EXPECT_EQ(map.GetTile(1, 0), stone.get());
	EXPECT_EQ(map.SwapTile(stone.get(), nullptr), 3);
	EXPECT_EQ(map.CellCount(), 0u);
	EXPECT_EQ(map.GetTile(0, 1), nullptr);
}

class TestComponentTest : public FlowTest
{
};

TEST_F(TestComponentTest, TheKeyASwapsTheTilesOnTheFrameItGoesDown)
{
	auto script = std::make_shared<Engine::ScriptedInput>();
	// The key goes down at 0.1 s of script time. The first two frames must end before that and the
	// next ten must pass it.
	script->Press(Engine::KeyCode::A, 0.1);
	Engine::Input::Instance().SetSource(script);
	Engine::GameObject* object = Engine::GameObject::Create("Tiles");
	Tilemap* map = object->AddComponent<Tilemap>();
	auto before = std::make_shared<Tile>(), after = std::make_shared<Tile>();
	map->SetTile(2, 3, before);
	test* swapper = object->AddComponent<test>();
	swapper->map = map;
	swapper->before = before;
	swapper->after = after;
	Frames(2);
	EXPECT_EQ(map->GetTile(2, 3), before.get()) << "nothing without the key";
	Frames(10);
	EXPECT_EQ(map->GetTile(2, 3), after.get());
	// The input object outlives the test, so the script is detached here or later tests would
	// still read it.
	Engine::Input::Instance().SetSource(nullptr);
}
} // namespace
