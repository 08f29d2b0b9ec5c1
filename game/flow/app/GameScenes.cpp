/*
 * Describes the game program to the engine: its registrations, its scene builders and its
 * command-line switches. Program only stores the Register function and the switch handlers, and
 * Register in turn only stores the scene builders, so objects are made when a scene is loaded. The
 * switches leave their values in static members of AppLaunch and AutoPlayer, which the scenes'
 * objects read later.
 */
#include "game/flow/app/GameScenes.h"

#include <charconv>
#include <memory>

#include "Korvo/Core/KorvoProgram.h"
#include "Korvo/Services/KorvoSDK.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "game/combat/scene/CombatRegistry.h"
#include "game/flow/app/App.h"
#include "game/flow/app/AppLaunch.h"
#include "game/flow/app/Game.h"
#include "game/flow/app/GameScene.h"
#include "game/flow/app/Title.h"
#include "game/flow/dev/AutoPlayer.h"
#include "game/flow/dev/GUICheat.h"
#include "game/flow/dev/UIStatistics.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/GameRunBridge.h"
#include "game/flow/run/GameSystem.h"
#include "game/flow/run/RoomRegistry.h"
#include "game/flow/ui/AbilityChoiceTemplates.h"
#include "game/flow/ui/GameUIRegistry.h"

namespace
{
void BuildTitle()
{
	// Title's routine waits as long as this launch panel is active, so the reference is filled in
	// while the scene is built, before Init starts the routine.
	Title* title = Engine::GameObject::Create("Title")->AddComponent<Title>();
	title->appLaunch = Engine::GameObject::Create("AppLaunch")->AddComponent<AppLaunch>();
}
} // namespace

void GameScenes::Register()
{
	Korvo::KorvoSDK::RegisterType();
	CombatRegistry::Register();
	RoomRegistry::Register();
	GUICheat::RegisterType();
	UIStatistics::RegisterType();
	GameUIRegistry::Register();
	// The interface takes over ownership of the bridge.
	IRunBridge::Install(std::make_unique<GameRunBridge>());
	AbilityChoiceTemplates::Register();
	Engine::SceneManager::Register(kFirstScene,
	                               []
	                               {
		                               Engine::GameObject::Create("App")->AddComponent<App>();
		                               // Called once in the first scene: when autoplay is on, the
		                               // object it makes is kept across scene loads and so serves
		                               // the title and each run. When it is off, nothing is made.
		                               AutoPlayer::CreateIfEnabled();
	                               });
	Engine::SceneManager::Register("Title", BuildTitle);
	Engine::SceneManager::Register("Game",
	                               []
	                               {
		                               // The scene's managers and canvases must exist before the
		                               // three objects below. Adding Game does not set the run up;
		                               // that waits for Game::Init, which the caller of the scene
		                               // load passes as a callback.
		                               GameScene::Build();
		                               Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
		                               Engine::GameObject::Create("GameSystem")->AddComponent<GameSystem>();
		                               Engine::GameObject::Create("Game")->AddComponent<Game>();
	                               });
}

Engine::AppDescription GameScenes::Program()
{
	Engine::AppDescription app = Korvo::KorvoProgram::Describe(
	    "korvo-game",
	    "The game: a hero steered through the rooms of a chapter. Opens a window when a display is there.");
	app.firstScene = kFirstScene;
	// Handed over as a function, not called here.
	app.registerContent = Register;
	app.switches = Switches();
	return app;
}

std::vector<Engine::AppSwitch> GameScenes::Switches()
{
	return {
	    {"--test-mode", "opens the developer test panel and statistics in the game",
	     [] { AppLaunch::testModeRequested = true; }},
	    {"--autoplay", "plays the game by itself, a result line after each run", [] { AutoPlayer::enabled = true; }},
	    {"--runs",
	     "with --autoplay: ends the program after N runs",
	     {},
	     "N",
	     [](std::string_view value, std::string& error)
	     {
		     int runs = 0;
		     const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), runs);
		     // The whole value has to be a number that fits an int. "12x" stops at the x, an empty
		     // value or "+5" does not parse, a number too large gives a range error, and 0 or -3
		     // parse but fall below 1. In these cases AutoPlayer::runs keeps its earlier value.
		     if (problem != std::errc() || end != value.data() + value.size() || runs < 1)
		     {
			     error = "needs a number of runs, 1 or more, not '" + std::string(value) + "'";
			     return false;
		     }
		     // AutoPlayer compares this with its finished runs, so the number has no effect unless
		     // "--autoplay" is given too.
		     AutoPlayer::runs = runs;
		     return true;
	     }}};
}
