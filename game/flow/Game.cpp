/*
 * Prepares the managers for a run and releases the pools at its end; a manager without an instance
 * is skipped. Resources are initialised before the pools.
 */
#include "game/flow/Game.h"

#include "engine/Log.h"
#include "game/combat/CameraManager.h"
#include "game/combat/InputManager.h"
#include "game/combat/PoolManager.h"
#include "game/combat/ResourceManager.h"
#include "game/combat/Team.h"
#include "game/flow/World.h"

void Game::Init()
{
	Engine::Log::Tagged("Scene", "Game", "808080");
	OnInit();
}

void Game::OnInit()
{
	if (ResourceManager* resources = ResourceManager::Instance())
		resources->Initialize();
	if (PoolManager* pools = PoolManager::Instance())
		pools->Initialize();
	if (CameraManager* camera = CameraManager::Instance())
		camera->CalculateAspectRatio();
	if (InputManager* input = InputManager::Instance())
		input->Initialize();
	// Set on each load so that a scale left by an earlier run does not carry over.
	World::SetProjTimeScale(Team::Player1, 1.0f);
	World::SetProjTimeScale(Team::Player2, 1.0f);
}

void Game::Release()
{
	if (PoolManager* pools = PoolManager::Instance())
		pools->Release();
}
