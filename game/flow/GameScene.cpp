/*
 * Assembles the game scene in code on top of what the scene data creates. Build loads the data
 * first, since the camera and canvas steps then look up CameraManager and GameHierachy and hand
 * them the objects they made. Both lookups accept a missing manager, in which case the objects
 * still exist but nothing is linked.
 */
#include "game/flow/GameScene.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/combat/CameraManager.h"
#include "game/combat/GameHierachy.h"
#include "game/flow/GameHud.h"
#include "game/flow/UIPopupManager.h"

void GameScene::Build()
{
	Engine::Templates::BuildScene(kData);
	BuildCamera();
	BuildCanvases();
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
	const auto screen = [](const char* name, int order)
	{
		Engine::Canvas* canvas = Engine::Canvas::Create(name);
		canvas->scaleMode = Engine::Canvas::ScaleMode::ScaleWithScreenSize;
		canvas->sortingOrder = order;
		return canvas;
	};
	Engine::Canvas* damage = BuildDamageCanvas();
	// Among the two screen canvases the popup has the higher order, 20 against 10, so popups draw
	// over the HUD and its joystick.
	Engine::Canvas* hud = screen("CanvasHUD", 10);
	Engine::Canvas* popup = screen("CanvasPopup", 20);
	Engine::FloatingJoystick::Create(hud->GetTransform());
	GameHud::Build(hud->GetTransform());
	UIPopupManager::Create(popup->GetTransform());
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
	// Shrinks the canvas so that kDamageUnitsPerWorldUnit of its own units span one world unit.
	canvas->GetTransform()->SetLocalScale(Engine::Vector3::One() / kDamageUnitsPerWorldUnit);
	return canvas;
}
