// engine/navigation: navigation meshes built at run time and their agents, on Recast/Detour.
#pragma once

#include <string>
#include <string_view>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSources.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace Engine
{

/// The navigation mesh of the current room and queries on it. Polygons carry an area (0 to 15);
/// queries take a mask of the areas they may use. The engine names areas 0 to 2 ("Walkable",
/// "Not Walkable", "Jump"); a game names the others it uses. Area 1 is never walkable.
class NavMesh
{
public:
	static constexpr int kAllAreas = -1;

	/// Replaces the mesh with one built from a room's sources; agents are placed on it again and
	/// keep their destinations. On failure (logged) there is no mesh until the next build.
	static bool Build(const NavMeshBuildSources& sources, const NavMeshBuildSettings& settings = {});
	static void Clear();
	static bool HasMesh();

	/// The nearest point of the mesh within `maxDistance` of `source` on an area of
	/// `areaMask`; false (and an empty hit) when there is none.
	static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask);
	/// The shortest path between two points near the mesh over the areas of `areaMask`; false
	/// when either end is off the mesh or nothing connects them.
	static bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);

	/// The area of that name, or -1.
	static int GetAreaFromName(std::string_view name);
	static const std::string& GetAreaName(int area);
	/// Names an area; refused and logged for an invalid number or a name in use.
	static bool SetAreaName(int area, std::string name);
	/// The cost of walking a unit through an area; paths prefer cheap areas. 1, and 2 for "Jump".
	static float GetAreaCost(int area);
	static void SetAreaCost(int area, float cost);
};

} // namespace Engine
