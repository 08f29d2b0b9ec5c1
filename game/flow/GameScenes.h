#pragma once

/// The game's scenes: "Boot" (holds App), "Title" and "Game".
class GameScenes
{
public:
	static constexpr const char* kFirstScene = "Boot";
	/// Registers the scene builders and the game's types.
	static void Register();
};
