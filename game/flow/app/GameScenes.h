#pragma once

#include <vector>

#include "engine/AppRunner.h"
#include "engine/AppSwitch.h"

/// The game's scenes: "Boot" (holds App), "Title" and "Game".
class GameScenes
{
public:
	static constexpr const char* kFirstScene = "Boot";
	/// Registers the scene builders and the game's types.
	static void Register();
	/// The game's own command-line switches: "--test-mode".
	static std::vector<Engine::AppSwitch> Switches();
	/// The game program: its name, usage line, scenes and switches.
	static Engine::AppDescription Program();
};
