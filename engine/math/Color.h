#pragma once

#include <cstdint>

namespace Engine
{

/// A linear RGBA colour with components in [0, 1].
struct Color
{
	float r = 1.0f;
	float g = 1.0f;
	float b = 1.0f;
	float a = 1.0f;

	constexpr bool operator==(const Color&) const = default;

	static constexpr Color White() { return {1, 1, 1, 1}; }
	static constexpr Color Black() { return {0, 0, 0, 1}; }
	static constexpr Color Clear() { return {0, 0, 0, 0}; }
	static constexpr Color Red() { return {1, 0, 0, 1}; }
	static constexpr Color Green() { return {0, 1, 0, 1}; }
	static constexpr Color Blue() { return {0, 0, 1, 1}; }
	static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }

	static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
	{
		return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
	}
	static constexpr Color Lerp(Color x, Color y, float t)
	{
		return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
	}
	constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

} // namespace Engine
