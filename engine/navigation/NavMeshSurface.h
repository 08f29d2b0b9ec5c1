#pragma once

#include "engine/Component.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSources.h"

namespace Engine
{

/// Builds the navigation mesh from the active NavMeshRegion and NavMeshObstacle components,
/// either of every loaded scene or of this object's children only. Call BuildNavMesh again
/// when the room changes; objects destroyed or deactivated before the call take no part.
class NavMeshSurface : public Component
{
public:
	enum class CollectObjects
	{
		All,
		Children,
	};

	const NavMeshBuildSettings& GetSettings() const { return m_settings; }
	void SetSettings(const NavMeshBuildSettings& settings) { m_settings = settings; }
	CollectObjects GetCollectObjects() const { return m_collect; }
	void SetCollectObjects(CollectObjects collect) { m_collect = collect; }

	NavMeshBuildSources CollectSources() const;
	/// Replaces the navigation mesh; false (logged) when nothing walkable could be built.
	bool BuildNavMesh();
	void RemoveData();

protected:
	bool WantsUpdates() const override { return false; }

private:
	template <typename T> void Gather(std::vector<T*>& out) const;

	NavMeshBuildSettings m_settings;
	CollectObjects m_collect = CollectObjects::All;
};

} // namespace Engine
