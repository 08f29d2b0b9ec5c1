#pragma once

namespace Engine
{

/// Four floats: rectangles (x, y, width, height), padding, shader vectors.
struct Vector4
{
	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;
	float w = 0.0f;

	constexpr bool operator==(const Vector4&) const = default;
};

} // namespace Engine
