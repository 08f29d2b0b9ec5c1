/*
 * Turns the component's size and the transform's scale into a box shape, and reports real size
 * changes through OnShapeChanged.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void BoxCollider2D::SetSize(Vector2 size)
{
	size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
	if (m_size == size)
		return;
	m_size = size;
	OnShapeChanged();
}

ColliderShape2D BoxCollider2D::MakeShape(Vector2 center, float angle, Vector2 scale) const
{
	ColliderShape2D shape;
	shape.kind = ColliderShape2D::Kind::Box;
	shape.center = center;
	shape.angle = angle;
	// Size 2 by 1 at scale (-3, 1) gives half extents 3 by 0.5; a mirrored axis must not make them
	// negative.
	shape.halfExtents = {m_size.x * 0.5f * std::fabs(scale.x), m_size.y * 0.5f * std::fabs(scale.y)};
	return shape;
}

} // namespace Engine
