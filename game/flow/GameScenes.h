#pragma once

/// The game's scenes: "Boot" (holds App), "Title" and "Game".
class GameScenes
{
public:
	static constexpr const char* kFirstScene = "Boot";
	/// The managers and scene roots of "Game", as scene data.
	static constexpr const char* kGameSceneData = "Scene/Game";
	/// Registers the scene builders and the game's types.
	static void Register();
};
