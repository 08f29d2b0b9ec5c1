#pragma once

namespace Engine
{
class Canvas;
}

/// The "Game" scene: its managers and roots come from the scene data; the physics layers' matrix,
/// the main camera, the canvases with the floating joystick, the HUD and the popup manager are set
/// up here, since the data has no form for them yet. The floating combat texts sit on a world canvas, so that they
/// stay over the units they belong to while the camera moves.
class GameScene
{
public:
	static constexpr const char* kData = "Scene/Game";
	/// The view height in world units is twice this.
	static constexpr float kOrthographicSize = 9.5f;
	/// Canvas units per world unit of the floating texts, and their order over the units' HUDs.
	static constexpr float kDamageUnitsPerWorldUnit = 100.0f;
	static constexpr int kDamageTextOrder = 100;

	static void Build();

private:
	static void SetCollisionMatrix();
	static void BuildCamera();
	static void BuildCanvases();
	static Engine::Canvas* BuildDamageCanvas();
};
