/*
 * Adds the region's outline, or its rectangle if there is none, to the sources in world
 * coordinates.
 */
#include "engine/navigation/NavMeshRegion.h"

#include "engine/GameObject.h"

namespace Engine
{

void NavMeshRegion::Collect(NavMeshBuildSources& sources) const
{
	// Works on a copy, so m_outline stays in local space.
	std::vector<Vector2> outline = m_outline;
	if (outline.empty())
	{
		const Vector2 half = m_size * 0.5f;
		outline = {m_offset - half, m_offset + Vector2(half.x, -half.y), m_offset + half,
		           m_offset + Vector2(-half.x, half.y)};
	}
	for (Vector2& point : outline)
		point = GetTransform()->TransformPoint(Vector3(point)).XY();
	sources.AddPolygon(std::move(outline), m_area);
}

} // namespace Engine
