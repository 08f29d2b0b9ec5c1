/*
 * Turns a press inside an area into a direction measured from the press point, with a base and a
 * handle image to show it. OnPointerDown stores the press point in the area's local space along
 * with the camera, and Direction converts the current pointer into that same space on each call.
 * LateUpdate only moves the handle to match, so readers do not depend on it.
 */
#include "engine/ui/FloatingJoystick.h"

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DefaultSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

FloatingJoystick* FloatingJoystick::Create(Transform* parent, const char* name)
{
	GameObject* area = GameObject::CreateWith<RectTransform>(name, parent);
	auto* areaRect = static_cast<RectTransform*>(area->GetTransform());
	areaRect->SetAnchors({0, 0}, {1, 1});
	areaRect->SetSizeDelta({0, 0});
	areaRect->SetAnchoredPosition({0, 0});
	// The transparent image gives raycasts something to hit across the area; the base and handle
	// turn theirs off so they do not take the press.
	area->AddComponent<Image>()->color = Color::Clear();
	GameObject* base = GameObject::CreateWith<RectTransform>("Background", areaRect);
	Image* baseImage = base->AddComponent<Image>();
	baseImage->sprite = DefaultSprites::Get("JoystickBase");
	baseImage->raycastTarget = false;
	GameObject* knob = GameObject::CreateWith<RectTransform>("Handle", base->GetTransform());
	Image* knobImage = knob->AddComponent<Image>();
	knobImage->sprite = DefaultSprites::Get("JoystickHandle");
	knobImage->raycastTarget = false;
	auto* joystick = area->AddComponent<FloatingJoystick>();
	joystick->background = static_cast<RectTransform*>(base->GetTransform());
	joystick->handle = static_cast<RectTransform*>(knob->GetTransform());
	// The base is twice the range wide, so the handle's centre can just reach its edge: a range of
	// 80 gives a base of 160 and a handle of 80.
	joystick->background->SetSizeDelta({joystick->handleRange * 2.0f, joystick->handleRange * 2.0f});
	joystick->handle->SetSizeDelta({joystick->handleRange, joystick->handleRange});
	joystick->Release();
	return joystick;
}

RectTransform* FloatingJoystick::Area() const
{
	Transform* transform = GetTransform();
	return transform->IsRectTransform() ? static_cast<RectTransform*>(transform) : nullptr;
}

// With a range of 80, a pointer 40 units right of the press gives (0.5, 0), and one 200 units
// right is cut to (1, 0). Checking the pointer itself makes this zero as soon as it is up, even
// before OnPointerUp arrives.
Vector2 FloatingJoystick::Direction() const
{
	const RectTransform* area = Area();
	if (!m_held || !area || handleRange <= 0.0f || !Input::PointerHeld())
		return {};
	const auto local = area->ScreenToLocal(Input::PointerPosition(), m_camera.Get());
	if (!local)
		return {};
	Vector2 direction = (*local - m_pressLocal) / handleRange;
	if (direction.Magnitude() > 1.0f)
		direction = direction.Normalized();
	// The dead zone cuts without rescaling: at 0.2, a length of 0.19 reads as zero and 0.21 stays
	// 0.21.
	return direction.Magnitude() < deadZone ? Vector2{} : direction;
}

void FloatingJoystick::OnPointerDown(PointerEventData& event)
{
	const RectTransform* area = Area();
	const auto local = area ? area->ScreenToLocal(event.position, event.camera) : std::nullopt;
	// If the point cannot be placed in the area, the stick stays as it was and no press begins.
	if (!local)
		return;
	m_held = true;
	m_camera = const_cast<Camera*>(event.camera);
	m_pressLocal = *local;
	if (background)
	{
		background->GetGameObject()->SetActive(true);
		background->SetLocalPosition({local->x, local->y, 0.0f});
	}
	if (handle)
		handle->SetLocalPosition({});
}

void FloatingJoystick::OnPointerUp(PointerEventData& /*event*/)
{
	Release();
}

// Also called by Create, so a new stick starts hidden, and by OnDisable, so a stick disabled in
// mid-press does not come back held.
void FloatingJoystick::Release()
{
	m_held = false;
	if (handle)
		handle->SetLocalPosition({});
	if (background && hideWhenReleased)
		background->GetGameObject()->SetActive(false);
}

void FloatingJoystick::OnEnable()
{
	ReportRange();
}

void FloatingJoystick::OnDisable()
{
	Release();
}

void FloatingJoystick::ReportRange() const
{
	const RectTransform* area = Area();
	if (!area)
		return;
	// Screen pixels of one handle range, for scripted steering.
	const auto screen = [&](Vector2 local)
	{
		const Vector3 world = area->TransformPoint(local);
		return m_camera ? m_camera->WorldToScreenPoint(world).XY() : world.XY();
	};
	// The distance between two converted points includes the canvas scale: a range of 80 on a
	// screen canvas at scale 2 reports 160 pixels.
	Input::SetJoystickRange((screen({0.0f, handleRange}) - screen({0.0f, 0.0f})).Magnitude());
}

void FloatingJoystick::LateUpdate()
{
	ReportRange();
	if (handle && m_held)
	{
		const Vector2 offset = Direction() * handleRange;
		handle->SetLocalPosition({offset.x, offset.y, 0.0f});
	}
}

} // namespace Engine
