/*
 * Stores a rectangle as corner and size, deriving the other corner and the centre on demand.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace Engine
{

/// An axis-aligned rectangle given by its minimum corner and size.
struct Rect
{
	float x = 0.0f;
	float y = 0.0f;
	float width = 0.0f;
	float height = 0.0f;

	// The corners are not sorted; swapped ones give a negative size, and Contains then rejects
	// every point.
	static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
	constexpr Vector2 Min() const { return {x, y}; }
	constexpr Vector2 Max() const { return {x + width, y + height}; }
	constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
	constexpr Vector2 Size() const { return {width, height}; }
	// The maximum edges are excluded, so a point on the border between two adjoining rectangles
	// belongs to one of them.
	constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
	constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine
