#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"

namespace Engine
{

class Camera;
class Canvas;
class RectTransform;
class Transform;

/// Where a UI graphic draws: the pass, the canvas's camera (null on screen canvases), the
/// draw order and clip of its place in the tree, and the opacity of the groups above it.
struct UIDrawContext
{
	DrawList& list;
	const Camera* camera = nullptr;
	DrawOrder order;
	float alpha = 1.0f;

	/// A point of `transform`'s space in draw-list pixels (origin top-left, y down).
	Vector2 ToPixels(const Transform& transform, Vector2 local) const;
	/// Screen pixels per local unit of `transform` (text is rendered at this resolution).
	float PixelScale(const Transform& transform) const;
};

/// Base of every drawn UI element: a colour, whether it catches pointer events, and a tint that
/// widgets (button states, toggles) lay over the colour without changing it.
class Graphic : public Component
{
public:
	Color color = Color::White();
	bool raycastTarget = true;

	RectTransform* GetRectTransform() const;
	/// The nearest canvas above (or on) this element.
	Canvas* GetCanvas() const;

	void SetTint(Color tint) { m_tint = tint; }
	Color GetTint() const { return m_tint; }
	/// Colour times tint, with the groups' opacity.
	Color FinalColor(float groupAlpha) const;

	/// Adds the element's triangles.
	virtual void Populate(UIDrawContext& context) = 0;
	/// Whether a point of the element's space hits it; the rectangle by default.
	virtual bool HitTest(Vector2 local) const;

protected:
	bool WantsUpdates() const override { return false; }

private:
	Color m_tint = Color::White();
};

} // namespace Engine
