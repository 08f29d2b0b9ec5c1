/*
 * Geometry of a placed circle or box: bounds, nearest point and change of frame. Box work is done
 * by turning points into the box's own axes and back.
 */
#include "engine/physics2d/ColliderShape2D.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
Vector2 Turn(Vector2 v, float radians)
{
	const float c = std::cos(radians), s = std::sin(radians);
	return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool Finite(Vector2 v)
{
	return std::isfinite(v.x) && std::isfinite(v.y);
}
} // namespace

bool ColliderShape2D::IsFinite() const
{
	return Finite(center) && Finite(halfExtents) && std::isfinite(angle) && std::isfinite(radius);
}

Vector2 ColliderShape2D::BoundsHalfSize() const
{
	if (kind == Kind::Circle)
		return {radius, radius};
	// Half extents 2 by 1 at a quarter turn give 1 by 2.
	const float c = std::fabs(std::cos(angle)), s = std::fabs(std::sin(angle));
	return {c * halfExtents.x + s * halfExtents.y, s * halfExtents.x + c * halfExtents.y};
}

Vector2 ColliderShape2D::ClosestPoint(Vector2 position) const
{
	if (kind == Kind::Circle)
	{
		const Vector2 away = position - center;
		const float distance = away.Magnitude();
		// With a radius of 0 or more, the centre itself returns early, so the division never meets
		// a zero distance.
		return distance <= radius ? position : center + away * (radius / distance);
	}
	const Vector2 local = Turn(position - center, -angle);
	const Vector2 clamped{std::clamp(local.x, -halfExtents.x, halfExtents.x),
	                      std::clamp(local.y, -halfExtents.y, halfExtents.y)};
	return clamped == local ? position : center + Turn(clamped, angle);
}

ColliderShape2D ColliderShape2D::InFrame(Vector2 origin, float frameAngle) const
{
	ColliderShape2D local = *this;
	// For a frame at (1, 0) turned a quarter, a centre at (1, 2) becomes (2, 0).
	local.center = Turn(center - origin, -frameAngle);
	local.angle = angle - frameAngle;
	return local;
}

} // namespace Engine
