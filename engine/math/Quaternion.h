#pragma once

#include "engine/math/Vector3.h"

namespace Engine
{

/// A rotation. The game turns objects about z only, but keeps full rotations for the transform tree.
struct Quaternion
{
	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;
	float w = 1.0f;

	static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
	/// Rotation by Euler angles in degrees, applied z, then x, then y.
	static Quaternion Euler(float xDeg, float yDeg, float zDeg);
	static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
	/// Rotation about z that turns the x axis toward `direction` (2D facing).
	static Quaternion LookRotation2D(Vector2 direction);
	static Quaternion AngleAxis(float degrees, Vector3 axis);
	/// Spherical interpolation along the shorter arc; t outside [0, 1] goes on past either end.
	static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);

	Quaternion operator*(const Quaternion& o) const;
	Vector3 operator*(Vector3 v) const;
	Quaternion Inverse() const { return {-x, -y, -z, w}; }
	/// Euler angles in degrees, each in [0, 360).
	Vector3 EulerAngles() const;
	bool operator==(const Quaternion&) const = default;
};

} // namespace Engine
