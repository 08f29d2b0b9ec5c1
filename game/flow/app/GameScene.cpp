/*
 * Builds the game scene in four steps: the objects from the scene data, the physics matrix, the
 * main camera, and the canvases with their widgets. The later steps hand what they make to
 * managers found through Instance(), so the scene data has to be built before them. Where such a
 * manager is absent, the camera and canvases are still made but nothing is told about them.
 */
#include "game/flow/app/GameScene.h"

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Templates.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/combat/common/Layers.h"
#include "game/combat/scene/CameraManager.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/flow/ui/AbilityArt.h"
#include "game/flow/ui/GameHud.h"
#include "game/flow/ui/UIPopupManager.h"

void GameScene::Build()
{
	// Before the scene's ResourceManager indexes the atlases it lists.
	AbilityArt::Register();
	// CameraManager and GameHierachy come from this data; built later, they would be missing when
	// the camera and the canvases are handed over.
	Engine::Templates::BuildScene(kData);
	SetCollisionMatrix();
	BuildCamera();
	BuildCanvases();
}

void GameScene::SetCollisionMatrix()
{
	// Room exits and location triggers react to whatever enters them, so only the hero's team
	// layer may reach them: not its pickup circle, monsters or projectiles.
	Engine::Physics2D::SetLayerCollisionMask(Layers::Location(), Engine::LayerMask::Bit(Layers::Player1()));
}

void GameScene::BuildCamera()
{
	Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
	object->SetTag(Engine::Camera::kMainTag);
	object->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
	auto* camera = object->AddComponent<Engine::Camera>();
	camera->orthographicSize = kOrthographicSize;
	if (CameraManager* manager = CameraManager::Instance())
		manager->cam = camera;
}

void GameScene::BuildCanvases()
{
	// Both screen canvases share the scaling mode and differ in order: the popups at 20 draw over
	// the HUD at 10.
	const auto screen = [](const char* name, int order)
	{
		Engine::Canvas* canvas = Engine::Canvas::Create(name);
		canvas->scaleMode = Engine::Canvas::ScaleMode::ScaleWithScreenSize;
		canvas->sortingOrder = order;
		return canvas;
	};
	Engine::Canvas* damage = BuildDamageCanvas();
	Engine::Canvas* hud = screen("CanvasHUD", 10);
	Engine::Canvas* popup = screen("CanvasPopup", 20);
	Engine::FloatingJoystick::Create(hud->GetTransform());
	GameHud::Build(hud->GetTransform());
	// Turns the HUD's height from canvas units into world units: its share of the reference height
	// times the view height of 2 * 9.5 = 19. A HUD of 190 units on a reference height of 1900
	// would give an inset of 1.9.
	if (CameraManager* camera = CameraManager::Instance())
		camera->topInset = GameHud::kHeight / hud->referenceResolution.y * 2.0f * kOrthographicSize;
	UIPopupManager::Create(popup->GetTransform());
	// Code outside this class finds the canvases through GameHierachy, as Game does for its test
	// panel.
	if (GameHierachy* roots = GameHierachy::Instance())
	{
		roots->canvasDamage = damage->GetTransform();
		roots->canvasPopup = popup->GetTransform();
	}
}

Engine::Canvas* GameScene::BuildDamageCanvas()
{
	Engine::Canvas* canvas = Engine::Canvas::Create("CanvasDamage", Engine::Canvas::RenderMode::WorldSpace);
	canvas->sortingLayerName = "Prop";
	canvas->sortingOrder = kDamageTextOrder;
	// Texts are laid out in canvas units and shrunk to fit the world: at a scale of 1 / 100, a
	// text 50 units high stands 0.5 world units tall.
	canvas->GetTransform()->SetLocalScale(Engine::Vector3::One() / kDamageUnitsPerWorldUnit);
	return canvas;
}
