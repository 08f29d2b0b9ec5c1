#pragma once

#include "engine/physics2d/Collider2D.h"

namespace Engine
{

/// A circle collider; its radius grows with the larger of the transform's x and y scales.
class CircleCollider2D : public Collider2D
{
public:
	float GetRadius() const { return m_radius; }
	/// A negative radius counts as 0.
	void SetRadius(float radius);

protected:
	ColliderShape2D MakeShape(Vector2 center, float angle, Vector2 scale) const override;

private:
	float m_radius = 0.5f;
};

} // namespace Engine
