#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSources.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

struct dtCrowdAgent;
class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine
{

class NavMeshAgent;

/// The Detour side of navigation: the mesh, its query object and the crowd that steers the
/// agents. Reached through NavMesh and NavMeshAgent; created on first use.
class NavMeshWorld final : public EngineSystem
{
public:
	static NavMeshWorld& Instance();
	~NavMeshWorld() override;

	/// Moves the agents by the frame's scaled time.
	void Update() override;

	bool Build(const NavMeshBuildSources& sources, const NavMeshBuildSettings& settings);
	void Clear();
	bool HasMesh() const { return m_mesh != nullptr; }
	bool SamplePosition(Vector2 source, NavMeshHit& hit, float maxDistance, int areaMask) const;
	bool CalculatePath(Vector2 source, Vector2 target, int areaMask, NavMeshPath& path) const;

	int GetAreaFromName(std::string_view name) const;
	const std::string& GetAreaName(int area) const;
	bool SetAreaName(int area, std::string name);
	float GetAreaCost(int area) const;
	void SetAreaCost(int area, float cost);

	// Agents.
	void Add(NavMeshAgent& agent);
	void Remove(NavMeshAgent& agent);
	bool Warp(NavMeshAgent& agent, Vector2 position);
	bool Plan(NavMeshAgent& agent, Vector2 target);
	void ResetPath(NavMeshAgent& agent);
	void ApplyParameters(NavMeshAgent& agent);
	void Halt(NavMeshAgent& agent);
	void Move(NavMeshAgent& agent, Vector2 offset);
	float RemainingDistance(const NavMeshAgent& agent) const;
	Vector2 Velocity(const NavMeshAgent& agent) const;
	Vector2 Position(const NavMeshAgent& agent) const;

private:
	struct Free
	{
		void operator()(dtNavMesh* mesh) const;
		void operator()(dtNavMeshQuery* query) const;
		void operator()(dtCrowd* crowd) const;
	};

	NavMeshWorld();
	/// Tile data for the sources, built once for each distinct set of sources and settings.
	NavMeshData Bake(const NavMeshBuildSources& sources, const NavMeshBuildSettings& settings);
	void DropMesh();
	void RebuildCrowd();
	bool FindPlacement(const NavMeshAgent& agent, Vector2 position, float* nearest);
	void PlaceAt(NavMeshAgent& agent, const float* point);
	void Unplace(NavMeshAgent& agent);
	bool Replace(NavMeshAgent& agent, Vector2 position);
	int FilterSlot(int areaMask);
	void ConfigureFilter(dtQueryFilter& filter, int areaMask) const;
	const dtQueryFilter& FilterOf(const NavMeshAgent& agent) const;
	/// The polygon nearest to a point an agent heads for, and the point on it; 0 when none.
	uint64_t FindTarget(const float* point, const dtQueryFilter& filter, float* nearest);
	void SkipIdleAvoidance();
	bool AnyMovingNear(const dtCrowdAgent& agent) const;
	bool NearAWall(dtCrowdAgent& agent) const;
	void CheckArrival(NavMeshAgent& agent);
	void WriteBack(NavMeshAgent& agent);
	void Reset() override;

	std::unique_ptr<dtNavMesh, Free> m_mesh;
	std::unique_ptr<dtNavMeshQuery, Free> m_query;
	std::unique_ptr<dtCrowd, Free> m_crowd;
	std::vector<NavMeshAgent*> m_agents;
	std::vector<const dtCrowdAgent*> m_moving; // agents with a velocity, at the start of an update
	/// The last target looked up, good while the crowd (and the mesh under it) is the same.
	struct TargetLookup
	{
		float point[3] = {};
		const dtQueryFilter* filter = nullptr;
		int crowd = -1;
		uint64_t ref = 0;
		float nearest[3] = {};
	};
	TargetLookup m_lastTarget;
	int m_crowdBuilds = 0;
	std::vector<int> m_filterMasks; // the crowd's filter slots, by area mask
	int m_crowdCapacity = 0;
	float m_crowdRadius = 0.0f;
	std::array<std::string, 16> m_areaNames;
	std::array<float, 16> m_areaCosts{};
	/// Tile data by the bytes of the sources and settings it was built from.
	std::unordered_map<std::string, std::vector<unsigned char>> m_baked;
};

} // namespace Engine
