/*
 * Turns a fill amount into the polygon of a rectangle that stays visible. Outline clamps the
 * amount, then trims the rectangle along one axis or hands a partial sweep to Pie, which follows
 * the rectangle's edge through EdgePoint. Angles run counter-clockwise from the right, with y
 * pointing up.
 */
#include "engine/render/SpriteFill.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
constexpr float kPi = 3.14159265358979f;

// Where a ray from the centre of `rect` at `angle` (radians) leaves it.
Vector2 EdgePoint(const Rect& rect, float angle)
{
	const Vector2 c = rect.Center();
	const Vector2 d{std::cos(angle), std::sin(angle)};
	// A direction component near zero never reaches its pair of sides, so that distance is
	// infinite and min picks the other.
	const float tx = std::fabs(d.x) > 1e-6f ? rect.width * 0.5f / std::fabs(d.x) : INFINITY;
	const float ty = std::fabs(d.y) > 1e-6f ? rect.height * 0.5f / std::fabs(d.y) : INFINITY;
	return c + d * std::min(tx, ty);
}

// The pie of `rect` from `start` through `sweep` radians (negative = clockwise), as a fan
// around the centre.
std::vector<Vector2> Pie(const Rect& rect, float start, float sweep)
{
	std::vector<float> angles{start};
	const float corners[4] = {std::atan2(rect.height, rect.width), std::atan2(rect.height, -rect.width),
	                          std::atan2(-rect.height, -rect.width), std::atan2(-rect.height, rect.width)};
	// Corners strictly inside the sweep become points, otherwise the fan would cut them off. A
	// clockwise quarter from the bottom of a square runs from -pi/2 to -pi and picks up the corner
	// at -3pi/4. Whole turns are tried because a sweep can leave the range of atan2.
	for (float corner : corners)
		for (int turn = -2; turn <= 2; ++turn)
		{
			const float a = corner + turn * 2.0f * kPi;
			const float along = sweep >= 0.0f ? a - start : start - a;
			if (along > 0.0f && along < std::fabs(sweep))
				angles.push_back(a);
		}
	std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return sweep >= 0.0f ? a < b : a > b; });
	angles.push_back(start + sweep);
	std::vector<Vector2> points{rect.Center()};
	for (float a : angles)
		points.push_back(EdgePoint(rect, a));
	return points;
}
} // namespace

std::vector<Vector2> SpriteFill::Outline(const Rect& rect) const
{
	const float shown = std::clamp(amount, 0.0f, 1.0f);
	if (shown <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f)
		return {};
	Rect part = rect;
	if (shown < 1.0f && method == Method::Radial360)
	{
		static constexpr float kStart[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};
		const float start = kStart[std::clamp(origin, 0, 3)];
		return Pie(rect, start, (clockwise ? -1.0f : 1.0f) * shown * 2.0f * kPi);
	}
	if (shown < 1.0f && method == Method::Horizontal)
	{
		part.width = rect.width * shown;
		// From the far side the rectangle also moves: width 10 at 0.25 leaves 2.5, starting 7.5
		// further right.
		if (origin == 1)
			part.x = rect.x + rect.width - part.width;
	}
	else if (shown < 1.0f && method == Method::Vertical)
	{
		part.height = rect.height * shown;
		if (origin == 1)
			part.y = rect.y + rect.height - part.height;
	}
	// SpriteMesh::AddFilled reads entries 0 and 2 as opposite corners, so this order matters.
	return {part.Min(), {part.x, part.y + part.height}, part.Max(), {part.x + part.width, part.y}};
}

} // namespace Engine
