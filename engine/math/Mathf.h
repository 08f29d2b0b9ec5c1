// engine/math: vectors, quaternions, rectangles, colours and random generators.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Mathf
{

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.401298e-45f;

inline constexpr float Clamp(float v, float lo, float hi)
{
	return v < lo ? lo : (v > hi ? hi : v);
}
inline constexpr int Clamp(int v, int lo, int hi)
{
	return v < lo ? lo : (v > hi ? hi : v);
}
inline constexpr float Clamp01(float v)
{
	return Clamp(v, 0.0f, 1.0f);
}
inline constexpr float Lerp(float a, float b, float t)
{
	return a + (b - a) * Clamp01(t);
}
inline constexpr float LerpUnclamped(float a, float b, float t)
{
	return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v)
{
	return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
inline bool Approximately(float a, float b)
{
	return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
inline float MoveTowards(float current, float target, float maxDelta)
{
	if (std::fabs(target - current) <= maxDelta)
		return target;
	return current + (target > current ? maxDelta : -maxDelta);
}
/// Rounds half to even, like the engines the design was written for.
inline int RoundToInt(float v)
{
	return static_cast<int>(std::nearbyint(v));
}
inline int FloorToInt(float v)
{
	return static_cast<int>(std::floor(v));
}
inline int CeilToInt(float v)
{
	return static_cast<int>(std::ceil(v));
}
/// Truncates toward zero, saturating at the ends of int; NaN is 0.
inline int SaturatingToInt(double v)
{
	if (std::isnan(v))
		return 0;
	if (v >= static_cast<double>(std::numeric_limits<int>::max()))
		return std::numeric_limits<int>::max();
	if (v <= static_cast<double>(std::numeric_limits<int>::min()))
		return std::numeric_limits<int>::min();
	return static_cast<int>(v);
}
/// a + b, held at the ends of int instead of overflowing: a count or an amount of gold stops at
/// its largest value rather than wrapping round to a negative one.
inline constexpr int SaturatingAdd(int a, int b)
{
	if (b > 0 && a > std::numeric_limits<int>::max() - b)
		return std::numeric_limits<int>::max();
	if (b < 0 && a < std::numeric_limits<int>::min() - b)
		return std::numeric_limits<int>::min();
	return a + b;
}
inline float Repeat(float t, float length)
{
	return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length)
{
	t = Repeat(t, length * 2.0f);
	return length - std::fabs(t - length);
}

} // namespace Engine::Mathf
