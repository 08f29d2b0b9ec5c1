#pragma once

#include <cmath>

namespace Engine
{

/// A 2D vector of floats; the game plays on the XY plane.
struct Vector2
{
	float x = 0.0f;
	float y = 0.0f;

	constexpr Vector2() = default;
	constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

	static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
	static constexpr Vector2 One() { return {1.0f, 1.0f}; }
	static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
	static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

	constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
	constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
	constexpr Vector2 operator-() const { return {-x, -y}; }
	constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
	constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
	constexpr Vector2& operator+=(Vector2 o) { x += o.x, y += o.y; return *this; }
	constexpr Vector2& operator-=(Vector2 o) { x -= o.x, y -= o.y; return *this; }
	constexpr Vector2& operator*=(float s) { x *= s, y *= s; return *this; }
	constexpr bool operator==(const Vector2&) const = default;

	float Magnitude() const { return std::sqrt(x * x + y * y); }
	constexpr float SqrMagnitude() const { return x * x + y * y; }

	/// The unit vector in this direction, or zero for a vector too short to have one.
	Vector2 Normalized() const
	{
		const float length = Magnitude();
		return length > 1e-5f ? *this / length : Zero();
	}

	static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
	static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
	static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

	/// Signed angle in degrees from `from` to `to`, counter-clockwise positive.
	static float SignedAngle(Vector2 from, Vector2 to)
	{
		return std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)) * 57.29577951308232f;
	}

	/// This vector turned counter-clockwise by `degrees`.
	Vector2 Rotated(float degrees) const
	{
		const float r = degrees * 0.017453292519943295f;
		const float c = std::cos(r), s = std::sin(r);
		return {x * c - y * s, x * s + y * c};
	}
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

} // namespace Engine
