/*
 * Maps points of a UI element to draw-list pixels, and gives graphics their final colour and a
 * default rectangular hit test.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

Vector2 UIDrawContext::ToPixels(const Transform& transform, Vector2 local) const
{
	const Vector3 world = transform.TransformPoint(local);
	// Without a camera, world coordinates are taken as screen pixels from the bottom-left. The
	// flip below then turns y = 80 on a screen 1080 high into 1000.
	const Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
	return {screen.x, static_cast<float>(Screen::Height()) - screen.y};
}

float UIDrawContext::PixelScale(const Transform& transform) const
{
	const Vector2 origin = ToPixels(transform, {0.0f, 0.0f});
	const Vector2 up = ToPixels(transform, {0.0f, 1.0f});
	// The floor keeps the scale above zero for an element collapsed to nothing, so it can be used
	// as a divisor.
	return std::max(1e-4f, (up - origin).Magnitude());
}

RectTransform* Graphic::GetRectTransform() const
{
	Transform* transform = GetTransform();
	return transform->IsRectTransform() ? static_cast<RectTransform*>(transform) : nullptr;
}

Canvas* Graphic::GetCanvas() const
{
	return GetComponentInParent<Canvas>();
}

Color Graphic::FinalColor(float groupAlpha) const
{
	return {color.r * m_tint.r, color.g * m_tint.g, color.b * m_tint.b, color.a * m_tint.a * groupAlpha};
}

bool Graphic::HitTest(Vector2 local) const
{
	const RectTransform* rect = GetRectTransform();
	if (!rect)
		return false;
	const Rect r = rect->GetRect();
	// All four edges count as inside.
	return local.x >= r.x && local.y >= r.y && local.x <= r.x + r.width && local.y <= r.y + r.height;
}

} // namespace Engine
