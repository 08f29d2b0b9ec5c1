#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine
{

/// An orthographic camera looking along +z at the XY plane from its object's position; the
/// world within `orthographicSize` above and below its centre fills the screen's height.
/// Screen points are pixels from the bottom-left corner.
class Camera : public Component
{
public:
	static constexpr const char* kMainTag = "MainCamera";

	/// The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
	static Camera* Main();
	/// Enabled cameras in drawing order (by depth, then by when they were enabled).
	static std::vector<Camera*> AllCameras();

	float orthographicSize = 5.0f;
	Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
	/// Cameras draw from the lowest depth up; only the first one clears the frame.
	float depth = 0.0f;
	bool clearBackground = true;

	float Aspect() const;
	/// Visible width and height in world units.
	Vector2 ViewSize() const;
	float PixelsPerUnit() const;

	/// x and y in pixels; z is the world distance in front of the camera.
	Vector3 WorldToScreenPoint(Vector3 world) const;
	/// A world point; `screen.z` is the distance in front of the camera.
	Vector3 ScreenToWorldPoint(Vector3 screen) const;
	Vector3 WorldToViewportPoint(Vector3 world) const;
	Vector3 ViewportToWorldPoint(Vector3 viewport) const;

protected:
	void OnEnable() override;
	void OnDisable() override;
	bool WantsUpdates() const override { return false; }

private:
	uint64_t m_enableOrder = 0;
};

} // namespace Engine
