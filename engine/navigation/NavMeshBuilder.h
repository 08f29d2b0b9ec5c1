#pragma once

#include <memory>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSources.h"

namespace Engine
{

/// Detour tile data, freed with Detour's allocator unless a navigation mesh takes it over.
struct NavMeshData
{
	struct Free
	{
		void operator()(unsigned char* data) const;
	};
	std::unique_ptr<unsigned char, Free> bytes;
	int size = 0;

	explicit operator bool() const { return bytes != nullptr; }
};

/// Turns a room's sources into a navigation mesh with Recast: the walkable regions are
/// sampled on a grid, obstacles cut out, the rest shrunk by the agent radius, and the area
/// left is traced into polygons.
class NavMeshBuilder
{
public:
	/// Area numbers run from 0 to kAreaCount - 1; a polygon's area is one bit of a 16-bit mask.
	static constexpr int kAreaCount = 16;
	static constexpr int kNotWalkableArea = 1;

	/// The tile data, or empty with the reason logged. Bad regions and obstacles (too few
	/// points, crossing edges, an unknown area, sizes that are not numbers) are logged by index
	/// and left out.
	static NavMeshData Build(const NavMeshBuildSources& sources, const NavMeshBuildSettings& settings);
	/// Recast's area id of an area number, and back.
	static unsigned char RecastArea(int area) { return static_cast<unsigned char>(area + 1); }
	static int AreaOf(unsigned char recastArea) { return recastArea - 1; }
};

} // namespace Engine
