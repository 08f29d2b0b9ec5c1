#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace Engine
{

enum class NavMeshPathStatus
{
	Complete, // reaches the target
	Partial,  // ends at the reachable point nearest to the target
	Invalid,  // no path
};

/// A path over the navigation mesh as the corners to walk through, start and end included.
struct NavMeshPath
{
	std::vector<Vector3> corners;
	NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

} // namespace Engine
