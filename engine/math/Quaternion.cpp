/*
 * Builds, combines, applies and blends rotations stored as quaternions. Angles come in as degrees
 * and are halved into sine and cosine form by AngleAxis, on which Euler and LookRotation2D both
 * rest. EulerAngles undoes the order used by Euler, so the two must change together. The formulas
 * assume unit length, which only SlerpUnclamped restores by itself.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace Engine
{

namespace
{
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// Maps -90 to 270. Values within 0.0005 of a full turn become 0, which also catches a tiny
// negative angle whose sum with 360 rounds to 360 itself, keeping the result below 360.
float Wrap360(float degrees)
{
	float wrapped = std::fmod(degrees, 360.0f);
	if (wrapped < 0.0f)
		wrapped += 360.0f;
	if (wrapped >= 359.9995f)
		wrapped = 0.0f;
	return wrapped;
}
} // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
	const Vector3 n = axis.Normalized();
	const float half = degrees * kDegToRad * 0.5f;
	const float s = std::sin(half);
	return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg)
{
	// Same convention as the usual component engines: z first, then x, then y.
	return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

Quaternion Quaternion::LookRotation2D(Vector2 direction)
{
	// A direction shorter than about 1e-5 has no usable angle, so it means no turn.
	if (direction.SqrMagnitude() < 1e-10f)
		return Identity();
	return AngleAxis(std::atan2(direction.y, direction.x) * kRadToDeg, {0, 0, 1});
}

// The right operand acts first: (a * b) * v equals a * (b * v).
Quaternion Quaternion::operator*(const Quaternion& o) const
{
	return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
	        w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates without building a matrix, for unit quaternions only. For 90 degrees about z and v = (1,
// 0, 0), t is (0, 1.414, 0); t * w adds (0, 1, 0) and the last cross product adds (-1, 0, 0),
// giving (0, 1, 0).
Vector3 Quaternion::operator*(Vector3 v) const
{
	const Vector3 u{x, y, z};
	const Vector3 t = Vector3::Cross(u, v) * 2.0f;
	return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::EulerAngles() const
{
	const float sinX = 2.0f * (w * x - y * z);
	// Rounding can push the sine slightly past 1, where asin would return NaN.
	const float clamped = std::fmax(-1.0f, std::fmin(1.0f, sinX));
	const float ax = std::asin(clamped);
	float ay, az;
	// With x near 90 or -90 degrees, y and z turn about the same line and only their combination
	// is defined. z is fixed at 0 and y carries the whole turn: Euler(90, 30, 10) reads back as
	// about (90, 20, 0).
	if (std::fabs(clamped) > 0.9999f)
	{
		ay = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z));
		az = 0.0f;
	}
	else
	{
		ay = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
		az = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
	}
	return {Wrap360(ax * kRadToDeg), Wrap360(ay * kRadToDeg), Wrap360(az * kRadToDeg)};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
	float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
	// q and -q are the same rotation; flipping b picks the shorter arc.
	if (cosine < 0.0f)
	{
		b = {-b.x, -b.y, -b.z, -b.w};
		cosine = -cosine;
	}
	float fromA = 1.0f - t;
	float fromB = t;
	// Nearly equal rotations: the sine below would vanish, and a straight blend is as good.
	if (cosine < 0.9995f)
	{
		const float angle = std::acos(cosine);
		const float sine = std::sin(angle);
		fromA = std::sin((1.0f - t) * angle) / sine;
		fromB = std::sin(t * angle) / sine;
	}
	Quaternion result{fromA * a.x + fromB * b.x, fromA * a.y + fromB * b.y, fromA * a.z + fromB * b.z,
	                  fromA * a.w + fromB * b.w};
	const float length =
	    std::sqrt(result.x * result.x + result.y * result.y + result.z * result.z + result.w * result.w);
	return length > 0.0f ? Quaternion{result.x / length, result.y / length, result.z / length, result.w / length}
	                     : Identity();
}

} // namespace Engine
