#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine::NavMeshAxes
{

// The game walks on the XY plane; Recast and Detour walk on XZ with Y up. Every crossing
// between the two goes through these: game (x, y) is navigation (x, 0, y).

inline void ToNav(Vector2 point, float* out)
{
	out[0] = point.x;
	out[1] = 0.0f;
	out[2] = point.y;
}

inline Vector2 FromNav(const float* point)
{
	return {point[0], point[2]};
}

} // namespace Engine::NavMeshAxes
