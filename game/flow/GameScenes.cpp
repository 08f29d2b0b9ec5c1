/*
 * Ties scene names to the functions that fill them, after registering the combat types. Boot and
 * Title need a single object with one component, while Game is built in two steps.
 */
#include "game/flow/GameScenes.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "game/combat/CombatRegistry.h"
#include "game/flow/App.h"
#include "game/flow/Game.h"
#include "game/flow/GameScene.h"
#include "game/flow/Title.h"

void GameScenes::Register()
{
	CombatRegistry::Register();
	Engine::SceneManager::Register(kFirstScene, [] { Engine::GameObject::Create("App")->AddComponent<App>(); });
	Engine::SceneManager::Register("Title", [] { Engine::GameObject::Create("Title")->AddComponent<Title>(); });
	Engine::SceneManager::Register("Game",
	                               []
	                               {
		                               // Build comes first so that the managers, camera and
		                               // canvases are in place when Game is added.
		                               GameScene::Build();
		                               Engine::GameObject::Create("Game")->AddComponent<Game>();
	                               });
}
