#pragma once

/// The "Game" scene: its managers and roots come from the scene data; the physics layers' matrix,
/// the main camera, the canvases with the floating joystick and the popup manager are set up
/// here, since the data has no form for them yet.
class GameScene
{
public:
	static constexpr const char* kData = "Scene/Game";
	/// The view height in world units is twice this.
	static constexpr float kOrthographicSize = 8.0f;

	static void Build();

private:
	static void SetCollisionMatrix();
	static void BuildCamera();
	static void BuildCanvases();
};
