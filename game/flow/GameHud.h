#pragma once

namespace Engine
{
class Transform;
}

/// The heads-up display of the "Game" scene, built on its HUD canvas: across the top, the level
/// display or, in its place, the boss health bar (UIManager switches them), then the chapter and
/// room, the room's kill goal and the run's kills.
class GameHud
{
public:
	/// Builds the widgets under `canvas` and hands the three UIManager switches their objects.
	static void Build(Engine::Transform* canvas);
};
