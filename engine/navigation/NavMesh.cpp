/*
 * Forwards each static call to the single NavMeshWorld instance and keeps no state of its own.
 * World positions are cut down to the XY plane on the way in, so navigation takes place in two
 * dimensions.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshWorld.h"

namespace Engine
{

bool NavMesh::Build(const NavMeshBuildSources& sources, const NavMeshBuildSettings& settings)
{
	return NavMeshWorld::Instance().Build(sources, settings);
}

void NavMesh::Clear()
{
	NavMeshWorld::Instance().Clear();
}

bool NavMesh::HasMesh()
{
	return NavMeshWorld::Instance().HasMesh();
}

// The z of the source is dropped, so it plays no part in what counts as within maxDistance.
bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask)
{
	return NavMeshWorld::Instance().SamplePosition(source.XY(), hit, maxDistance, areaMask);
}

// Both ends lose their z; points differing only in z ask for the same path.
bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path)
{
	return NavMeshWorld::Instance().CalculatePath(source.XY(), target.XY(), areaMask, path);
}

int NavMesh::GetAreaFromName(std::string_view name)
{
	return NavMeshWorld::Instance().GetAreaFromName(name);
}

const std::string& NavMesh::GetAreaName(int area)
{
	return NavMeshWorld::Instance().GetAreaName(area);
}

bool NavMesh::SetAreaName(int area, std::string name)
{
	return NavMeshWorld::Instance().SetAreaName(area, std::move(name));
}

float NavMesh::GetAreaCost(int area)
{
	return NavMeshWorld::Instance().GetAreaCost(area);
}

void NavMesh::SetAreaCost(int area, float cost)
{
	NavMeshWorld::Instance().SetAreaCost(area, cost);
}

} // namespace Engine
