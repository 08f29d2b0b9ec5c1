#pragma once

#include "engine/physics2d/Collider2D.h"

namespace Engine
{

/// A box collider, turned and scaled with its transform.
class BoxCollider2D : public Collider2D
{
public:
	Vector2 GetSize() const { return m_size; }
	/// Negative sizes count as 0.
	void SetSize(Vector2 size);

protected:
	ColliderShape2D MakeShape(Vector2 center, float angle, Vector2 scale) const override;

private:
	Vector2 m_size = Vector2::One();
};

} // namespace Engine
