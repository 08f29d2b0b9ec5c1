#pragma once

namespace Engine
{

/// How a navigation mesh is built.
struct NavMeshBuildSettings
{
	/// Agents keep this far from walls and obstacles: the walkable area shrinks by it.
	float agentRadius = 0.5f;
	/// The grid the geometry is sampled on; smaller is finer and slower to build.
	float cellSize = 0.1f;
};

} // namespace Engine
