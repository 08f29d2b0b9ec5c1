// engine/ui: screen UI: canvases, rect layouts, text, images, buttons, toggles, sliders, scroll lists, developer
// panels.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine
{

class Camera;
class RectTransform;
class Transform;

/// The root of a UI tree: its rect transform's children are drawn in hierarchy order (later
/// siblings on top) and receive pointer events. A screen canvas covers the screen and is drawn
/// over the world, canvases by `sortingOrder`; a world canvas sits in the world (under a unit,
/// say) and is drawn by the cameras with the world's sprites by its sorting layer and order.
/// A disabled canvas hides its whole tree, nested ones included.
class Canvas : public Component
{
public:
	enum class RenderMode
	{
		ScreenSpace,
		WorldSpace,
	};
	enum class ScaleMode
	{
		ConstantPixelSize,   // one UI unit is `scaleFactor` pixels
		ScaleWithScreenSize, // UI laid out for `referenceResolution`, scaled to the screen
	};

	/// A new object with a rect transform and a canvas.
	static Canvas* Create(std::string name, RenderMode mode = RenderMode::ScreenSpace, Transform* parent = nullptr);
	/// Enabled canvases with no canvas above them, in the order they were enabled.
	static std::vector<Canvas*> RootCanvases();

	RenderMode renderMode = RenderMode::ScreenSpace;
	int sortingOrder = 0;
	std::string sortingLayerName = "Default";
	/// The camera of a world canvas; the main camera when unset.
	Ref<Camera> worldCamera;
	ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
	float scaleFactor = 1.0f;
	Vector2 referenceResolution{1080.0f, 1920.0f};
	/// With ScaleWithScreenSize: 0 matches the width, 1 the height, between mixes them.
	float matchWidthOrHeight = 0.0f;

	RectTransform* GetRectTransform() const;
	bool IsRootCanvas() const;
	/// UI units to screen pixels of a screen canvas.
	float ScaleFactor() const;
	/// The camera pointer events and drawing go through; null for a screen canvas.
	Camera* EventCamera() const;
	/// Sizes a root screen canvas to the screen; the UI system calls it every frame.
	void FitToScreen();

protected:
	void OnEnable() override;
	void OnDisable() override;
	bool WantsUpdates() const override { return false; }
};

} // namespace Engine
