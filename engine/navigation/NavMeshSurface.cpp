/*
 * Gathers region and obstacle components, has each add its world shape to one set of sources, and
 * passes that to NavMesh to build.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshRegion.h"

namespace Engine
{

template <typename T> void NavMeshSurface::Gather(std::vector<T*>& out) const
{
	// Results are appended to `out`; for children, inactive or disabled components are filtered
	// out here.
	if (m_collect == CollectObjects::All)
		return Runtime::Instance().FindObjectsOfType(out);
	std::vector<T*> found;
	GetGameObject()->GetComponentsInChildren(found);
	for (T* component : found)
		if (component->IsActiveAndEnabled())
			out.push_back(component);
}

NavMeshBuildSources NavMeshSurface::CollectSources() const
{
	NavMeshBuildSources sources;
	std::vector<NavMeshRegion*> regions;
	Gather(regions);
	// Gather order becomes region order, which decides whose area wins in an overlap.
	for (const NavMeshRegion* region : regions)
		region->Collect(sources);
	std::vector<NavMeshObstacle*> obstacles;
	Gather(obstacles);
	for (const NavMeshObstacle* obstacle : obstacles)
		obstacle->Collect(sources);
	return sources;
}

bool NavMeshSurface::BuildNavMesh()
{
	return NavMesh::Build(CollectSources(), m_settings);
}

void NavMeshSurface::RemoveData()
{
	NavMesh::Clear();
}

} // namespace Engine
