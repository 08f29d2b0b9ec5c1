// korvo-game: the game. Everything lives in the engine and the game's libraries.
#include "engine/AppRunner.h"
#include "game/flow/app/GameScenes.h"

int main(int argc, char** argv)
{
	return Engine::AppRunner::Run(argc, argv, GameScenes::Program());
}
