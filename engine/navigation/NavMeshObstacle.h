#pragma once

#include "engine/Component.h"
#include "engine/navigation/NavMeshBuildSources.h"

namespace Engine
{

/// A shape that agents walk round: a box or a circle on its object's XY plane, turned and
/// scaled with the object. It is cut out of the navigation mesh when NavMeshSurface builds it.
class NavMeshObstacle : public Component
{
public:
	using Shape = NavMeshBuildSources::Obstacle::Shape;

	Shape GetShape() const { return m_shape; }
	void SetShape(Shape shape) { m_shape = shape; }
	Vector2 GetSize() const { return m_size; }
	void SetSize(Vector2 size) { m_size = size; }
	float GetRadius() const { return m_radius; }
	void SetRadius(float radius) { m_radius = radius; }
	Vector2 GetOffset() const { return m_offset; }
	void SetOffset(Vector2 offset) { m_offset = offset; }

	/// Adds the shape, placed in the world, to the sources.
	void Collect(NavMeshBuildSources& sources) const;

protected:
	bool WantsUpdates() const override { return false; }

private:
	Shape m_shape = Shape::Box;
	Vector2 m_size = Vector2::One();
	float m_radius = 0.5f;
	Vector2 m_offset;
};

} // namespace Engine
