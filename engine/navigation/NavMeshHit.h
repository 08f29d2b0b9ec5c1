#pragma once

#include "engine/math/Vector3.h"

namespace Engine
{

/// A point found on the navigation mesh.
struct NavMeshHit
{
	Vector3 position;
	float distance = 0.0f;
	/// The bit of the area of the polygon the point lies on.
	int mask = 0;
	bool hit = false;
};

} // namespace Engine
