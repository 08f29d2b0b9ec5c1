#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/math/Color.h"

namespace Engine
{

/// A colour as four bytes, the form pixels and vertices take.
struct Color32
{
	uint8_t r = 0;
	uint8_t g = 0;
	uint8_t b = 0;
	uint8_t a = 0;

	constexpr bool operator==(const Color32&) const = default;

	static Color32 From(Color c)
	{
		const auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
		return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
	}
	Color ToColor() const { return Rgb(r, g, b, a); }
};

} // namespace Engine
