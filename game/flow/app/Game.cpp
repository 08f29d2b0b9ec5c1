/*
 * Sets a run up in a fixed order of managers, keeps its clock and releases it again. Init starts
 * the clock first, then OnInit prepares resources, pools, managers, camera and input before the
 * game system starts the run. During play Update copies the clock's times into fields, and a pause
 * of the application pauses the clock. The clock is static, so it is shared by successive Game
 * objects and has to be started and stopped by hand.
 */
#include "game/flow/app/Game.h"

#include "Korvo/Util/TransformExtensions.h"
#include "Korvo/Util/Util.h"
#include "engine/GameObject.h"
#include "game/combat/common/Team.h"
#include "game/combat/scene/CameraManager.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/InputManager.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/scene/ResourceManager.h"
#include "game/combat/units/UnitManager.h"
#include "game/flow/analytics/AnalyticsManager.h"
#include "game/flow/analytics/LogEventSystem.h"
#include "game/flow/app/AppLaunch.h"
#include "game/flow/app/GameSession.h"
#include "game/flow/app/World.h"
#include "game/flow/dev/GUICheat.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/GameSystem.h"
#include "game/flow/run/RoomManager.h"
#include "game/flow/save/PersistentData.h"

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
		// The flag comes from the stored data, so a first touch recorded in an earlier play is
		// known to the input manager before this run starts.
		input->FirstTouchDone = PersistentData::FIRST_TOUCH_DONE();
		input->onFirstTouch = AnalyticsManager::ReportFirstUserInteraction;
	}
	RoomManager::Instance();
	if (GameSystem* system = GameSystem::Instance())
		system->StartGame();
	// The factors live in a static map and would carry over from the previous run, so both teams
	// go back to 1 at each set-up. This comes after StartGame and overrides any factor set for
	// them there.
	World::SetProjTimeScale(Team::Player1, 1.0f);
	World::SetProjTimeScale(Team::Player2, 1.0f);
	if (AppLaunch::TEST_ENABLED)
		OpenTestPanel();
}

void Game::OpenTestPanel()
{
	GUICheat* panel = Korvo::Util::LoadInstantiate<GUICheat>(kTestPanel);
	// Without its prefab the panel is left out and the run goes on.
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
	// The pools go last, so that the game manager and the units can still reach them while they
	// release.
	if (PoolManager* pools = PoolManager::Instance())
		pools->Release();
}

void Game::Update()
{
	// These fields are a snapshot for the frame, while the static getters read the clock directly
	// and may be slightly ahead of them.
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
	// The static clock outlives this object and would go on counting until the next Init.
	s_time.Pause(true);
}
