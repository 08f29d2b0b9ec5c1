#pragma once

#include "engine/math/Vector3.h"

/// Walkable points near a place.
class UtilNavMesh
{
public:
	/// The walkable point nearest to inPos moved by a random direction × radius (z 0), within
	/// radius of it: true with outPos that point; false with outPos = inPos.
	static bool Sample(Engine::Vector3 inPos, float radius, Engine::Vector3& outPos);
};
