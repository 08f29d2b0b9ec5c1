#pragma once

namespace Engine
{

/// A 2D vector of integers (grid cells, pixel sizes).
struct Vector2Int
{
	int x = 0;
	int y = 0;

	constexpr bool operator==(const Vector2Int&) const = default;
};

} // namespace Engine
