// korvo-game: the game. Everything but the description of the program lives in the engine and
// the game's libraries.
#include "Korvo/Core/KorvoProgram.h"
#include "engine/AppRunner.h"
#include "game/flow/app/GameScenes.h"

int main(int argc, char** argv)
{
	Engine::AppDescription app = Korvo::KorvoProgram::Describe(
	    "korvo-game",
	    "The game: a hero steered through the rooms of a chapter. Opens a window when a display is there.");
	app.firstScene = GameScenes::kFirstScene;
	app.registerContent = GameScenes::Register;
	app.switches = GameScenes::Switches();
	return Engine::AppRunner::Run(argc, argv, app);
}
