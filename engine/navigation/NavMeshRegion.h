#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/navigation/NavMeshBuildSources.h"

namespace Engine
{

/// A walkable shape of a room on its object's XY plane: a rectangle of `size` around `offset`,
/// or the outline when one is given (points in the object's own space). NavMeshSurface gathers
/// these to build the navigation mesh.
class NavMeshRegion : public Component
{
public:
	int GetArea() const { return m_area; }
	void SetArea(int area) { m_area = area; }
	Vector2 GetSize() const { return m_size; }
	void SetSize(Vector2 size) { m_size = size; }
	Vector2 GetOffset() const { return m_offset; }
	void SetOffset(Vector2 offset) { m_offset = offset; }
	const std::vector<Vector2>& GetOutline() const { return m_outline; }
	void SetOutline(std::vector<Vector2> outline) { m_outline = std::move(outline); }

	/// Adds the shape, placed in the world, to the sources.
	void Collect(NavMeshBuildSources& sources) const;

protected:
	bool WantsUpdates() const override { return false; }

private:
	int m_area = 0;
	Vector2 m_size = Vector2::One();
	Vector2 m_offset;
	std::vector<Vector2> m_outline;
};

} // namespace Engine
