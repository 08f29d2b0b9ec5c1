/*
 * Picks a random point at distance radius from a position and snaps it to the navigation mesh,
 * falling back to the position itself.
 */
#include "game/combat/scene/UtilNavMesh.h"

#include "engine/navigation/NavMesh.h"
#include "game/combat/common/AreaMasks.h"
#include "game/combat/common/UtilRandom.h"

bool UtilNavMesh::Sample(Engine::Vector3 inPos, float radius, Engine::Vector3& outPos)
{
	const Engine::Vector2 direction = UtilRandom::onUnitCircle() * radius;
	Engine::NavMeshHit hit;
	// For inPos (4, 2), radius 3 and direction (0, 1), the search is centred on (4, 5); a hit can
	// lie up to 6 from inPos.
	if (Engine::NavMesh::SamplePosition({inPos.x + direction.x, inPos.y + direction.y, 0.0f}, hit, radius,
	                                    AreaMasks::Everything))
	{
		outPos = hit.position;
		return true;
	}
	outPos = inPos;
	return false;
}
