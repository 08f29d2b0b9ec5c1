/*
 * Reads the object's children once as spawn points; the separate flag makes an empty list count as
 * read too.
 */
#include "game/flow/run/SpawnPosition.h"

const std::vector<Engine::Ref<Engine::Transform>>& SpawnPosition::Points()
{
	if (!m_read)
	{
		m_read = true;
		for (Engine::Transform* child : GetTransform()->Children())
			points.emplace_back(child);
	}
	return points;
}
