#include "game/flow/Game.h"

#include "Korvo/TransformExtensions.h"
#include "Korvo/Util.h"
#include "engine/GameObject.h"
#include "game/combat/CameraManager.h"
#include "game/combat/GameHierachy.h"
#include "game/combat/InputManager.h"
#include "game/combat/PoolManager.h"
#include "game/combat/ResourceManager.h"
#include "game/combat/Team.h"
#include "game/combat/UnitManager.h"
#include "game/flow/AnalyticsManager.h"
#include "game/flow/AppLaunch.h"
#include "game/flow/GUICheat.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSession.h"
#include "game/flow/GameSystem.h"
#include "game/flow/LogEventSystem.h"
#include "game/flow/PersistentData.h"
#include "game/flow/RoomManager.h"
#include "game/flow/World.h"

void Game::Init()
{
	LogEventSystem::Print("Scene", "Game", Engine::Color{0.5f, 0.5f, 0.5f, 1.0f});
	s_time.Start();
	OnInit();
	// Read after the game start has counted this play.
	if (PersistentData::IS_FIRST_RUN())
		GetGameObject()->AddComponent<GameSession>();
}

void Game::OnInit()
{
	if (ResourceManager* resources = ResourceManager::Instance())
		resources->Initialize();
	if (PoolManager* pools = PoolManager::Instance())
		pools->Initialize();
	if (GameManager* manager = GameManager::Instance())
		manager->Initialize();
	UnitManager::Instance();
	if (CameraManager* camera = CameraManager::Instance())
		camera->CalculateAspectRatio();
	if (InputManager* input = InputManager::Instance())
	{
		input->Initialize();
		input->FirstTouchDone = PersistentData::FIRST_TOUCH_DONE();
		input->onFirstTouch = AnalyticsManager::ReportFirstUserInteraction;
	}
	RoomManager::Instance();
	if (GameSystem* system = GameSystem::Instance())
		system->StartGame();
	World::SetProjTimeScale(Team::Player1, 1.0f);
	World::SetProjTimeScale(Team::Player2, 1.0f);
	if (AppLaunch::TEST_ENABLED)
		OpenTestPanel();
}

void Game::OpenTestPanel()
{
	GUICheat* panel = Korvo::Util::LoadInstantiate<GUICheat>(kTestPanel);
	if (!panel)
		return;
	panel->Init();
	Korvo::TransformExtensions::IdentityLocal(panel->GetTransform(), GameHierachy::CanvasPopup());
}

void Game::Release()
{
	if (GameManager* manager = GameManager::Instance())
		manager->Release();
	if (UnitManager* units = UnitManager::Instance())
		units->Release();
	if (PoolManager* pools = PoolManager::Instance())
		pools->Release();
}

void Game::Update()
{
	realtimeSinceGameLoad = s_time.Realtime();
	screentimeSinceGameLoad = s_time.Screentime();
}

void Game::OnApplicationPause(bool paused)
{
	s_time.Pause(paused);
}

void Game::OnDestroy()
{
	Korvo::MonoSingletonWithCreate<Game>::OnDestroy();
	s_time.Pause(true);
}
