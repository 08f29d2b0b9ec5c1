/*
 * Keeps the list of enabled cameras and converts between world, viewport and screen coordinates.
 * Cameras enter and leave the list through OnEnable and OnDisable, and AllCameras gives a sorted
 * copy from which Main picks. The conversions go through viewport space, where the visible area
 * runs from 0 to 1 on both axes, and take their size from Screen.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/Screen.h"

namespace Engine
{

namespace
{
std::vector<Camera*>& Enabled()
{
	static std::vector<Camera*> cameras;
	return cameras;
}

uint64_t& EnableCounter()
{
	static uint64_t counter = 0;
	return counter;
}
} // namespace

void Camera::OnEnable()
{
	// The counter only grows, so a camera that is enabled again goes behind the others of its
	// depth.
	m_enableOrder = ++EnableCounter();
	Enabled().push_back(this);
}

void Camera::OnDisable()
{
	std::erase(Enabled(), this);
}

Camera* Camera::Main()
{
	Camera* first = nullptr;
	for (Camera* camera : AllCameras())
	{
		// A tagged camera wins even when it is drawn later than an untagged one.
		if (camera->GetGameObject()->CompareTag(kMainTag))
			return camera;
		if (!first)
			first = camera;
	}
	return first;
}

std::vector<Camera*> Camera::AllCameras()
{
	std::vector<Camera*> cameras = Enabled();
	std::sort(cameras.begin(), cameras.end(),
	          [](const Camera* a, const Camera* b)
	          { return a->depth != b->depth ? a->depth < b->depth : a->m_enableOrder < b->m_enableOrder; });
	return cameras;
}

float Camera::Aspect() const
{
	return Screen::Aspect();
}

Vector2 Camera::ViewSize() const
{
	// orthographicSize is half the height: 5 at an aspect of 0.5625 shows 5.625 by 10 units.
	return {2.0f * orthographicSize * Aspect(), 2.0f * orthographicSize};
}

float Camera::PixelsPerUnit() const
{
	return orthographicSize > 0.0f ? static_cast<float>(Screen::Height()) / (2.0f * orthographicSize) : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
	const Vector3 eye = GetTransform()->GetPosition();
	const Vector2 view = ViewSize();
	// The eye maps to 0.5, 0.5, and z becomes the offset from the camera; ViewportToWorldPoint
	// must remain the exact inverse.
	return {(world.x - eye.x) / view.x + 0.5f, (world.y - eye.y) / view.y + 0.5f, world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
	const Vector3 eye = GetTransform()->GetPosition();
	const Vector2 view = ViewSize();
	return {eye.x + (viewport.x - 0.5f) * view.x, eye.y + (viewport.y - 0.5f) * view.y, eye.z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
	const Vector3 viewport = WorldToViewportPoint(world);
	return {viewport.x * Screen::Width(), viewport.y * Screen::Height(), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
	return ViewportToWorldPoint({screen.x / Screen::Width(), screen.y / Screen::Height(), screen.z});
}

} // namespace Engine
