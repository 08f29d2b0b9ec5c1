#pragma once

#include "engine/math/Vector2.h"

namespace Engine
{

/// A collider's shape as placed in a frame (the world, or the body it rides on): a circle, or a
/// box turned by `angle`. Everything the physics world builds and measures starts from this.
struct ColliderShape2D
{
	enum class Kind
	{
		Circle,
		Box,
	};

	Kind kind = Kind::Circle;
	Vector2 center;
	float angle = 0.0f; // radians, counter-clockwise
	float radius = 0.0f;
	Vector2 halfExtents;

	bool operator==(const ColliderShape2D&) const = default;

	bool IsFinite() const;
	/// Half the size of the axis-aligned box around the shape.
	Vector2 BoundsHalfSize() const;
	/// The point of the shape nearest to `position`; `position` itself when it lies inside.
	Vector2 ClosestPoint(Vector2 position) const;
	/// The same shape seen from a frame at `origin` turned by `frameAngle` radians.
	ColliderShape2D InFrame(Vector2 origin, float frameAngle) const;
};

} // namespace Engine
