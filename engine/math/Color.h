/*
 * Holds a colour as four plain floats, with named constants and small constexpr helpers that
 * return new values and leave their inputs unchanged.
 */
#pragma once

namespace Engine
{

/// A linear RGBA colour with components in [0, 1].
struct Color
{
	// A default-constructed colour is opaque white, not transparent black.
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

	// t is not clamped, so values outside [0, 1] extrapolate and can leave the component range.
	// Alpha blends too: Clear to White at 0.25 gives 0.25 in all four components.
	static constexpr Color Lerp(Color x, Color y, float t)
	{
		return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
	}
	constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

/// A colour from its 8-bit components (0 to 255).
constexpr Color Rgb(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

} // namespace Engine
