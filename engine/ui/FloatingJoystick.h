#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvents.h"

namespace Engine
{

class RectTransform;
class Transform;

/// An on-screen stick that appears where the screen is pressed inside its area: the direction
/// points from the press to the pointer, its length growing to 1 at `handleRange` UI units, and
/// is zero when released. The direction is read from the pointer when asked, so it is never a
/// frame behind.
class FloatingJoystick : public Component, public PointerDownHandler, public PointerUpHandler
{
public:
	/// An area stretched over `parent` with the engine's stick sprites.
	static FloatingJoystick* Create(Transform* parent, const char* name = "Joystick");

	/// How far the handle travels, in UI units.
	float handleRange = 80.0f;
	/// Directions shorter than this read as zero.
	float deadZone = 0.0f;
	bool hideWhenReleased = true;
	Ref<RectTransform> background;
	Ref<RectTransform> handle;

	Vector2 Direction() const;
	float Horizontal() const { return Direction().x; }
	float Vertical() const { return Direction().y; }
	bool IsHeld() const { return m_held; }

	void OnPointerDown(PointerEventData& event) override;
	void OnPointerUp(PointerEventData& event) override;

protected:
	void OnEnable() override;
	void OnDisable() override;
	void LateUpdate() override;

private:
	RectTransform* Area() const;
	void Release();
	void ReportRange() const;

	bool m_held = false;
	Vector2 m_pressLocal;
	Ref<Camera> m_camera; // of a world canvas; none on screen canvases
};

} // namespace Engine
