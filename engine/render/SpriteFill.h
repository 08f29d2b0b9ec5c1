#pragma once

#include <vector>

#include "engine/math/Rect.h"

namespace Engine
{

/// How much of a picture shows, and from where: bars fill along an axis, dials and charge markers
/// sweep round the middle. The same fill serves UI images and world sprites.
struct SpriteFill
{
	enum class Method
	{
		Horizontal, // origin 0 = left, 1 = right
		Vertical,   // origin 0 = bottom, 1 = top
		Radial360,  // origin 0 = bottom, 1 = right, 2 = top, 3 = left
	};

	Method method = Method::Horizontal;
	int origin = 0;
	/// 0 shows nothing, 1 (or more) the whole picture.
	float amount = 1.0f;
	bool clockwise = true;

	bool IsPartial() const { return amount < 1.0f; }
	/// The part of `rect` that shows, as a polygon: a rectangle for the axis fills and all of a
	/// full one, a fan around the middle for a partial sweep, nothing at 0 or for an empty rect.
	std::vector<Vector2> Outline(const Rect& rect) const;
};

} // namespace Engine
