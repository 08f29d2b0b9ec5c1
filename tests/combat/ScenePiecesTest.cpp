/*
 * Tests three small helpers of the combat scene separately, each on objects made for the test: the
 * lookup of sprites by name across several atlases, the button focus that wraps at both ends, and
 * the component that carries a trail along with its owner.
 */
#include <memory>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "game/combat/scene/ResourceManager.h"
#include "game/combat/scene/TrailBias.h"
#include "game/combat/scene/UIManager.h"

using namespace Engine;

namespace
{
// Builds an atlas of white 4 × 4 sprites; the names are what matters. It is packed after the last
// sprite is drawn, and it can't be found by name until the caller registers it.
std::shared_ptr<SpriteAtlas> Atlas(const char* name, std::initializer_list<const char*> sprites)
{
	auto atlas = std::make_shared<SpriteAtlas>(name);
	for (const char* sprite : sprites)
		atlas->Draw(sprite, 4, 4, [](BitmapPainter& p) { p.Clear(Color::White()); });
	atlas->Pack();
	return atlas;
}

class ScenePiecesTest : public EngineTest
{
};
} // namespace

TEST_F(ScenePiecesTest, SpritesAreIndexedByNameAndTheFirstOfTwoWins)
{
	ResourceManager* resources = GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
	// The two atlases hold the same sprite name once "(Clone)" is cut off, which makes the second
	// one a duplicate. The order in the resource manager's list decides which is first.
	std::shared_ptr<SpriteAtlas> icons = Atlas("IconsTest", {"Icon_Ability_101", "Icon_Shared(Clone)"});
	SpriteAtlas::Register(icons);
	std::shared_ptr<SpriteAtlas> extra = Atlas("ExtraTest", {"Icon_Shared", "Icon_Upgrade_1"});
	SpriteAtlas::Register(extra);
	resources->SpriteAtlas = {"IconsTest", "ExtraTest"};

	LogCapture log;
	resources->Initialize();
	EXPECT_EQ(ResourceManager::GetSprite("Icon_Ability_101"), icons->GetSprite("Icon_Ability_101"));
	EXPECT_EQ(ResourceManager::GetSprite("Icon_Shared"), icons->GetSprite("Icon_Shared(Clone)"))
	    << "(Clone) is cut from the name, and the first atlas keeps it";
	EXPECT_EQ(ResourceManager::GetSprite("Icon_Upgrade_1"), extra->GetSprite("Icon_Upgrade_1"));
	EXPECT_EQ(ResourceManager::GetSprite("Icon_Nothing"), nullptr);
	EXPECT_EQ(log.Count("Icon_Shared"), 1) << "the later duplicate is logged by its name";
	// The atlas registry is shared by the whole program, so the test takes its entries out again
	// to keep them from later tests.
	SpriteAtlas::Unregister("IconsTest");
	SpriteAtlas::Unregister("ExtraTest");
}

// With three buttons the valid positions are 0 to 2. One step too far on either side comes out at
// the other end: -1 becomes 2 and 3 becomes 0.
TEST_F(ScenePiecesTest, TheButtonFocusWrapsRound)
{
	UIManager* ui = GameObject::Create("UIManager")->AddComponent<UIManager>();
	EXPECT_EQ(ui->CurrentButton(), nullptr) << "no buttons, none focused";
	std::vector<Ref<Button>> buttons;
	for (const char* name : {"Play", "Upgrade", "Options"})
		buttons.emplace_back(GameObject::Create(name)->AddComponent<Button>());
	ui->SetButtons(buttons);

	ui->SetCurrentButtonPosition(1);
	EXPECT_EQ(ui->CurrentButton(), buttons[1].Get());
	ui->SetCurrentButtonPosition(-1);
	EXPECT_EQ(ui->CurrentButtonPosition(), 2) << "below 0 selects the last";
	ui->SetCurrentButtonPosition(3);
	EXPECT_EQ(ui->CurrentButtonPosition(), 0) << "the array length selects the first";
	EXPECT_EQ(ui->CurrentButton(), buttons[0].Get());
}

TEST_F(ScenePiecesTest, ATrailTravelsWithItsOwner)
{
	Transform* owner = GameObject::Create("Hero")->GetTransform();
	GameObject* shield = GameObject::Create("Shield", owner);
	auto* trail = shield->AddComponent<TrailRenderer>();
	auto* bias = shield->AddComponent<TrailBias>();
	bias->trailRenderer = trail;
	bias->player = owner;
	trail->SetPositions({{1, 0, 0}, {2, 0, 0}});
	bias->Init();
	EXPECT_EQ(trail->PositionCount(), 0) << "Init starts the trail afresh";

	// Init has emptied the trail, so the points are set again before the owner moves.
	trail->SetPositions({{1, 0, 0}, {2, 0, 0}});
	owner->SetPosition({0, 3, 0});
	// The shift happens during the frame: the owner has gone from (0, 0, 0) to (0, 3, 0), and that
	// difference is added to the points already laid down.
	Frames(1);
	const auto points = trail->GetPositions();
	// Allows more than two points, and checks the two that were there before the move.
	ASSERT_GE(points.size(), 2u);
	EXPECT_EQ(points[0], Vector3(1, 3, 0)) << "shifted by how far the owner moved";
	EXPECT_EQ(points[1], Vector3(2, 3, 0));
}
