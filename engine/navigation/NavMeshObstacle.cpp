/*
 * Places the obstacle in the world and adds it to the build sources as a circle or a turned box.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/math/Mathf.h"

namespace Engine
{

void NavMeshObstacle::Collect(NavMeshBuildSources& sources) const
{
	const Transform& transform = *GetTransform();
	const Vector2 center = transform.TransformPoint(Vector3(m_offset)).XY();
	const Vector3 scale = transform.GetLossyScale();
	if (m_shape == Shape::Circle)
		return sources.AddCircle(center, m_radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
	// The turn is read from where the object's right axis points: (0, 1) gives 90 degrees.
	const Vector3 right = transform.GetRotation() * Vector3::Right();
	sources.AddBox(center, {m_size.x * std::fabs(scale.x), m_size.y * std::fabs(scale.y)},
	               std::atan2(right.y, right.x) * Mathf::Rad2Deg);
}

} // namespace Engine
