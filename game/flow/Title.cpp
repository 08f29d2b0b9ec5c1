/*
 * Logs the title step, then moves to the "Game" scene from a coroutine and initialises Game there.
 */
#include "game/flow/Title.h"

#include "engine/Log.h"
#include "game/flow/App.h"
#include "game/flow/Game.h"

void Title::Init()
{
	Engine::Log::Tagged("Scene", "Title", "808080");
	StartCoroutine(TitleRoutine());
}

Engine::Routine Title::TitleRoutine()
{
	// Puts the scene change off by one frame, outside the Init call.
	co_await Engine::WaitFrame();
	App::Run("Game", [] { Game::Instance()->Init(); });
}
