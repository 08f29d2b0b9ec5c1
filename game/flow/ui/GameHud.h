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
	/// The height of the display's band across the top of the screen, in reference pixels.
	static constexpr float kHeight = 290.0f;

	/// Builds the widgets under `canvas` and hands the three UIManager switches their objects.
	static void Build(Engine::Transform* canvas);
};
