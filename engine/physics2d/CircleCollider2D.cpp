/*
 * Turns the component's radius and the transform's scale into a circle shape, and reports real
 * radius changes through OnShapeChanged.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void CircleCollider2D::SetRadius(float radius)
{
	radius = std::max(radius, 0.0f);
	if (m_radius == radius)
		return;
	m_radius = radius;
	OnShapeChanged();
}

ColliderShape2D CircleCollider2D::MakeShape(Vector2 center, float angle, Vector2 scale) const
{
	ColliderShape2D shape;
	shape.kind = ColliderShape2D::Kind::Circle;
	shape.center = center;
	shape.angle = angle;
	// A circle cannot stretch: radius 0.5 at scale (-3, 2) becomes 1.5, as fabs drops the
	// mirroring first.
	shape.radius = m_radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
	return shape;
}

} // namespace Engine
