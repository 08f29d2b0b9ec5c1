/*
 * Holds the one navigation mesh, its query object and the Detour crowd that moves the agents over
 * it. Build swaps in a new mesh and places every registered agent again; Update takes in
 * transforms moved from elsewhere, steps the crowd and writes positions back. An agent is tracked
 * by two indices: m_slot in the agent list, and m_crowdIndex in the crowd, which is -1 while it
 * has no place on a mesh. The crowd has a fixed capacity and largest radius, so outgrowing either
 * means building it anew.
 */
#include "engine/navigation/NavMeshWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathQueue.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshAxes.h"
#include "engine/navigation/NavMeshBuilder.h"

namespace Engine
{

namespace
{
// Size of the node pool for a path search. A search that runs out of nodes returns the best
// partial path it has.
constexpr int kMaxSearchNodes = 2048;
// Longer polygon paths are cut off here and then handled like paths to an unreachable target.
constexpr int kMaxPathPolys = 256;
constexpr int kMaxCorners = 256;
constexpr int kInitialCrowdCapacity = 64;
constexpr float kInitialCrowdRadius = 1.0f;
// Polygon flags are 16 bits wide, so only these bits of an area mask count.
constexpr int kAllAreaFlags = 0xFFFF;
// Every search box reaches this far up and down; the mesh lies flat at height 0.
constexpr float kHeightReach = 1.0f;
// How far off the mesh an agent may stand, and a destination or path end may lie.
constexpr float kPlacementReach = 1.0f;
constexpr float kTargetReach = 3.0f;
// Closer than this to its path's end an agent has arrived and is set down on it.
constexpr float kArrival = 0.05f;
// In world units; a transform that strays no further than this from its last seen position does
// not count as moved.
constexpr float kMoveTolerance = 1e-4f;

// Leaves out index 1, the height.
float Distance2D(const float* a, const float* b)
{
	return std::hypot(a[0] - b[0], a[2] - b[2]);
}

Vector2 PositionOf(const NavMeshAgent& agent)
{
	return agent.GetTransform()->GetPosition().XY();
}

bool IsFinite(Vector2 v)
{
	return std::isfinite(v.x) && std::isfinite(v.y);
}

// Compares by value, so negative zero also counts as still, unlike in IsPositiveZero.
bool IsStill(const float* velocity)
{
	return velocity[0] == 0.0f && velocity[1] == 0.0f && velocity[2] == 0.0f;
}

// Positive zero in every component, as the crowd's sampling would give back for a standstill.
bool IsPositiveZero(const float* velocity)
{
	return std::bit_cast<uint32_t>(velocity[0]) == 0 && std::bit_cast<uint32_t>(velocity[1]) == 0 &&
	       std::bit_cast<uint32_t>(velocity[2]) == 0;
}

// Clears the current, the chosen and the desired velocity together; one left over would carry into
// the next crowd update.
void Stand(dtCrowdAgent& agent)
{
	dtVset(agent.vel, 0, 0, 0);
	dtVset(agent.nvel, 0, 0, 0);
	dtVset(agent.dvel, 0, 0, 0);
}
} // namespace

// Detour allocates these objects itself, so each must be released through its matching free
// function. Freeing the mesh also frees the tile bytes it owns.
void NavMeshWorld::Free::operator()(dtNavMesh* mesh) const
{
	dtFreeNavMesh(mesh);
}

void NavMeshWorld::Free::operator()(dtNavMeshQuery* query) const
{
	dtFreeNavMeshQuery(query);
}

void NavMeshWorld::Free::operator()(dtCrowd* crowd) const
{
	dtFreeCrowd(crowd);
}

// The first call creates the world, adds it to the Application and registers Reset as a runtime
// hook; later calls return the same object.
NavMeshWorld& NavMeshWorld::Instance()
{
	// Never destroyed: agents may leave during static destruction.
	static NavMeshWorld* world = []
	{
		auto* created = new NavMeshWorld();
		Application::Instance().AddSystem(created);
		Runtime::Instance().AddResetHook([created] { created->Reset(); });
		return created;
	}();
	return *world;
}

NavMeshWorld::NavMeshWorld()
{
	Reset();
}

NavMeshWorld::~NavMeshWorld() = default;

// Returns areas, filters and crowd limits to their defaults and forgets all agents. Their slots
// become -1, so a later Remove does nothing and a later Add registers them afresh. The baked tiles
// in m_baked are kept.
void NavMeshWorld::Reset()
{
	DropMesh();
	for (NavMeshAgent* agent : m_agents)
		agent->m_slot = -1;
	m_agents.clear();
	// Slot 0 always holds the mask for all areas; FilterSlot falls back to it when the slots run
	// out.
	m_filterMasks = {NavMesh::kAllAreas};
	m_crowdCapacity = kInitialCrowdCapacity;
	m_crowdRadius = kInitialCrowdRadius;
	m_areaNames = {};
	m_areaNames[0] = "Walkable";
	m_areaNames[NavMeshBuilder::kNotWalkableArea] = "Not Walkable";
	m_areaNames[2] = "Jump";
	m_areaCosts.fill(1.0f);
	m_areaCosts[2] = 2.0f;
}

// Looks the sources up by a key made of their raw bytes and builds only when the key is new. The
// match is exact, so a different order of regions or the smallest change in a float means a new
// build.
NavMeshData NavMeshWorld::Bake(const NavMeshBuildSources& sources, const NavMeshBuildSettings& settings)
{
	// A room built again (every room of a template has the same walls) gets the tile it had:
	// Recast takes milliseconds to trace the same geometry into the same polygons.
	std::string key;
	// Copies the bytes of the value itself, so it suits only types without padding or pointers;
	// vectors must be written element by element.
	const auto put = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
	put(settings.agentRadius);
	put(settings.cellSize);
	// Each list is preceded by its length. Without that, different groupings of the same numbers,
	// such as outlines of 3 and 4 points against 4 and 3, could run together in the key.
	put(sources.regions.size());
	for (const NavMeshBuildSources::Region& region : sources.regions)
	{
		put(region.area);
		put(region.outline.size());
		for (const Vector2& point : region.outline)
			put(point);
	}
	put(sources.obstacles.size());
	for (const NavMeshBuildSources::Obstacle& obstacle : sources.obstacles)
	{
		put(obstacle.shape);
		put(obstacle.center);
		put(obstacle.size);
		put(obstacle.degrees);
		put(obstacle.radius);
	}
	auto baked = m_baked.find(key);
	if (baked == m_baked.end())
	{
		// A failed build is not stored, so asking again repeats the work and the log entry.
		NavMeshData data = NavMeshBuilder::Build(sources, settings);
		if (!data)
			return data;
		baked =
		    m_baked.emplace(std::move(key), std::vector<unsigned char>(data.bytes.get(), data.bytes.get() + data.size))
		        .first;
	}
	// Hands out a copy and keeps the cached bytes, because the mesh takes ownership of its tile
	// and frees it. The copy has to come from dtAlloc to match that.
	NavMeshData copy;
	copy.size = static_cast<int>(baked->second.size());
	copy.bytes.reset(static_cast<unsigned char*>(dtAlloc(baked->second.size(), DT_ALLOC_PERM)));
	if (copy.bytes)
		std::copy(baked->second.begin(), baked->second.end(), copy.bytes.get());
	return copy;
}

// The old mesh is dropped even when the new data is empty, so after a failure there is no mesh at
// all. The agents stay registered and are placed by the next Build that succeeds.
bool NavMeshWorld::Build(const NavMeshBuildSources& sources, const NavMeshBuildSettings& settings)
{
	NavMeshData data = Bake(sources, settings);
	DropMesh();
	if (!data)
		return false;
	std::unique_ptr<dtNavMesh, Free> mesh(dtAllocNavMesh());
	// DT_TILE_FREE_DATA makes the mesh free the bytes, but only once init has succeeded; until
	// then `data` still owns them.
	if (!mesh || dtStatusFailed(mesh->init(data.bytes.get(), data.size, DT_TILE_FREE_DATA)))
	{
		Log::Error("navigation mesh not built: Detour refused the tile");
		return false;
	}
	data.bytes.release(); // the mesh owns it now
	std::unique_ptr<dtNavMeshQuery, Free> query(dtAllocNavMeshQuery());
	// The query keeps a plain pointer to the mesh, so the mesh has to outlive it.
	if (!query || dtStatusFailed(query->init(mesh.get(), kMaxSearchNodes)))
	{
		Log::Error("navigation mesh not built: out of memory for its queries");
		return false;
	}
	// The members are set only after both objects are ready, and before RebuildCrowd, which uses
	// them.
	m_mesh = std::move(mesh);
	m_query = std::move(query);
	RebuildCrowd();
	return true;
}

// Agents keep their destinations: one that was under way plans again when a later Build places it.
void NavMeshWorld::Clear()
{
	DropMesh();
}

// The crowd and the query point into the mesh, so they go first. Clearing the crowd indices keeps
// other methods from using them on a crowd that is gone, and the new build count outdates the
// lookup cached by FindTarget.
void NavMeshWorld::DropMesh()
{
	++m_crowdBuilds;
	m_crowd.reset();
	m_query.reset();
	m_mesh.reset();
	for (NavMeshAgent* agent : m_agents)
		agent->m_crowdIndex = -1;
}

// Makes a crowd large enough for all agents and places each again from its transform. It needs a
// mesh, and it runs on a new mesh or when an agent exceeds the crowd's capacity or radius.
void NavMeshWorld::RebuildCrowd()
{
	++m_crowdBuilds;
	for (NavMeshAgent* agent : m_agents)
	{
		// Old indices mean nothing in the new crowd; left in place, PlaceAt would try to remove
		// agents by them.
		agent->m_crowdIndex = -1;
		m_crowdRadius = std::max(m_crowdRadius, agent->m_radius);
	}
	// Doubles until everyone fits, so 65 agents raise 64 to 128 and the next rebuild is a long way
	// off. Capacity shrinks again only in Reset.
	while (m_crowdCapacity < static_cast<int>(m_agents.size()))
		m_crowdCapacity *= 2;
	m_crowd.reset(dtAllocCrowd());
	if (!m_crowd || !m_crowd->init(m_crowdCapacity, m_crowdRadius, m_mesh.get()))
	{
		Log::Error("navigation agents: out of memory for " + std::to_string(m_crowdCapacity) + " agents");
		// Without a crowd every index stays -1, and the agent methods fall back or return early.
		m_crowd.reset();
		return;
	}
	// A new crowd starts with default filters, so the masks are put back into the same slots
	// before any agent is placed.
	for (size_t slot = 0; slot < m_filterMasks.size(); ++slot)
		ConfigureFilter(*m_crowd->getEditableFilter(static_cast<int>(slot)), m_filterMasks[slot]);
	for (NavMeshAgent* agent : m_agents)
		Replace(*agent, PositionOf(*agent));
}

bool NavMeshWorld::Replace(NavMeshAgent& agent, Vector2 position)
{
	// Put back on the mesh where its transform now is, still heading where it was.
	float nearest[3];
	// An agent too far from the mesh loses its place but keeps its path flag and destination.
	// Recording the position means Update tries again only after the transform moves.
	if (!FindPlacement(agent, position, nearest))
	{
		Unplace(agent);
		agent.m_seenPosition = position;
		return false;
	}
	PlaceAt(agent, nearest);
	// Placing makes a new crowd agent without a target, so the route has to be searched again from
	// here; if that fails the path is given up.
	if (agent.m_hasPath && !agent.m_arrived && !Plan(agent, agent.m_destination.XY()))
		agent.m_hasPath = false;
	return true;
}

// Maps an area mask to one of the crowd's filter slots, adding one for a new mask. Slots are not
// given back until Reset, so agents with equal masks share one and its number stays valid across
// crowd rebuilds.
int NavMeshWorld::FilterSlot(int areaMask)
{
	const auto found = std::find(m_filterMasks.begin(), m_filterMasks.end(), areaMask);
	if (found != m_filterMasks.end())
		return static_cast<int>(found - m_filterMasks.begin());
	if (m_filterMasks.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE)
	{
		Log::Warning("navigation agents use more than 16 area masks; an agent walks on every area");
		return 0;
	}
	m_filterMasks.push_back(areaMask);
	const int slot = static_cast<int>(m_filterMasks.size()) - 1;
	// With no crowd yet, recording the mask is enough: RebuildCrowd sets up the slot.
	if (m_crowd)
		ConfigureFilter(*m_crowd->getEditableFilter(slot), areaMask);
	return slot;
}

// A polygon carries one area bit, so a mask of 5 admits areas 0 and 2. Costs are stored under
// Recast's ids, which are one higher than the area numbers.
void NavMeshWorld::ConfigureFilter(dtQueryFilter& filter, int areaMask) const
{
	filter.setIncludeFlags(static_cast<unsigned short>(areaMask & kAllAreaFlags));
	filter.setExcludeFlags(0);
	for (int area = 0; area < NavMeshBuilder::kAreaCount; ++area)
		filter.setAreaCost(NavMeshBuilder::RecastArea(area), m_areaCosts[area]);
}

// The agent must have a place in the crowd. The reference points into the crowd, and FindTarget
// uses its address as part of its cache key.
const dtQueryFilter& NavMeshWorld::FilterOf(const NavMeshAgent& agent) const
{
	return *m_crowd->getFilter(m_crowd->getAgent(agent.m_crowdIndex)->params.queryFilterType);
}

bool NavMeshWorld::FindPlacement(const NavMeshAgent& agent, Vector2 position, float* nearest)
{
	if (!m_crowd || !IsFinite(position))
		return false;
	// Wide agents may be placed from further away: a radius of 0.5 gives a reach of 1, a radius of
	// 0.8 gives 1.6.
	const float reach = std::max(kPlacementReach, agent.m_radius * 2.0f);
	const float half[3] = {reach, kHeightReach, reach};
	float point[3];
	NavMeshAxes::ToNav(position, point);
	// Stays 0 when no allowed polygon touches the box, and `nearest` must not be used then.
	dtPolyRef ref = 0;
	m_query->findNearestPoly(point, half, m_crowd->getFilter(FilterSlot(agent.m_areaMask)), &ref, nearest);
	return ref != 0;
}

namespace
{
// Builds the full parameter set from the agent's current values, both for placing it and for later
// changes.
dtCrowdAgentParams ParametersOf(const NavMeshAgent& agent, int filterSlot)
{
	dtCrowdAgentParams params{};
	params.radius = agent.GetRadius();
	params.height = 2.0f;
	params.maxAcceleration = agent.GetAcceleration();
	// A stopped agent keeps its path and simply may not move, so it can go on without a new
	// search.
	params.maxSpeed = agent.IsStopped() ? 0.0f : agent.GetSpeed();
	// Both ranges grow with the radius: 0.5 gives 6 and 15 units. The floor of 0.1 keeps them at
	// 1.2 and 3 for an agent of radius 0.
	params.collisionQueryRange = std::max(agent.GetRadius(), 0.1f) * 12.0f;
	params.pathOptimizationRange = std::max(agent.GetRadius(), 0.1f) * 30.0f;
	params.separationWeight = 2.0f;
	// No separation: it pushes agents apart across the whole query range (12 radii), so a chaser
	// stayed some 1.6 units off the agent it chased and a melee attacker never came within reach.
	// Avoidance alone keeps agents from running into each other.
	params.updateFlags =
	    DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
	params.obstacleAvoidanceType = 0;
	params.queryFilterType = static_cast<unsigned char>(filterSlot);
	params.userData = const_cast<NavMeshAgent*>(&agent);
	return params;
}
} // namespace

// Needs a crowd and a point on the mesh, as FindPlacement gives. Any earlier entry is removed
// first, so an agent is never in the crowd twice; the new one has neither target nor speed.
void NavMeshWorld::PlaceAt(NavMeshAgent& agent, const float* point)
{
	Unplace(agent);
	const dtCrowdAgentParams params = ParametersOf(agent, FilterSlot(agent.m_areaMask));
	// Comes back as -1 when the crowd has no free entry.
	agent.m_crowdIndex = m_crowd->addAgent(point, &params);
	if (agent.m_crowdIndex >= 0)
		WriteBack(agent);
}

void NavMeshWorld::Unplace(NavMeshAgent& agent)
{
	if (agent.m_crowdIndex >= 0 && m_crowd)
		m_crowd->removeAgent(agent.m_crowdIndex);
	agent.m_crowdIndex = -1;
}

// Registering works without a mesh: the agent then waits in the list until Build places it. Adding
// an agent twice has no effect.
void NavMeshWorld::Add(NavMeshAgent& agent)
{
	if (agent.m_slot >= 0)
		return;
	agent.m_slot = static_cast<int>(m_agents.size());
	m_agents.push_back(&agent);
	agent.m_seenPosition = PositionOf(agent);
	if (!m_crowd)
		return;
	// RebuildCrowd places every listed agent, this one included, so only the other branch has to
	// place it alone.
	if (static_cast<int>(m_agents.size()) > m_crowdCapacity || agent.m_radius > m_crowdRadius)
		RebuildCrowd();
	else
		Replace(agent, agent.m_seenPosition);
}

void NavMeshWorld::Remove(NavMeshAgent& agent)
{
	if (agent.m_slot < 0)
		return;
	Unplace(agent);
	// A disabled agent (one back in its pool) starts afresh when enabled again.
	agent.m_hasPath = false;
	agent.m_arrived = false;
	// Fills the gap with the last agent instead of shifting the rest: removing slot 1 of 4 moves
	// the agent from slot 3 to 1. The agent's own slot is cleared last, so this also holds when it
	// is the last one.
	m_agents.back()->m_slot = agent.m_slot;
	m_agents[agent.m_slot] = m_agents.back();
	m_agents.pop_back();
	agent.m_slot = -1;
}

// Nothing changes when no mesh lies near the position. Otherwise the path is dropped and PlaceAt
// also moves the transform, if the agent lets its position be updated.
bool NavMeshWorld::Warp(NavMeshAgent& agent, Vector2 position)
{
	float nearest[3];
	if (agent.m_slot < 0 || !FindPlacement(agent, position, nearest))
		return false;
	agent.m_hasPath = false;
	agent.m_arrived = false;
	PlaceAt(agent, nearest);
	return agent.m_crowdIndex >= 0;
}

// Searches the route at once and writes it straight into the crowd agent, instead of queueing a
// request with the crowd. A false return from a failed search leaves the agent's path flags as
// they were.
bool NavMeshWorld::Plan(NavMeshAgent& agent, Vector2 target)
{
	if (agent.m_crowdIndex < 0 || !IsFinite(target))
		return false;
	dtCrowdAgent& crowdAgent = *m_crowd->getEditableAgent(agent.m_crowdIndex);
	const dtQueryFilter& filter = FilterOf(agent);
	float point[3], nearest[3];
	NavMeshAxes::ToNav(target, point);
	const auto targetRef = static_cast<dtPolyRef>(FindTarget(point, filter, nearest));
	if (!targetRef)
		return false;

	// A target that moved a little slides the path's end along the mesh: no new search.
	if (agent.m_hasPath && !agent.m_arrived && crowdAgent.targetState == DT_CROWDAGENT_TARGET_VALID &&
	    crowdAgent.corridor.moveTargetPosition(nearest, m_query.get(), &filter) &&
	    dtVdist2DSqr(crowdAgent.corridor.getTarget(), nearest) < 1e-6f)
	{
		// Reached only if the corridor's end came within 0.001 of the wanted point; if a wall held
		// it back, the full search below runs. The crowd steers by its own target fields, so they
		// must follow the corridor.
		crowdAgent.targetRef = crowdAgent.corridor.getLastPoly();
		dtVcopy(crowdAgent.targetPos, crowdAgent.corridor.getTarget());
		agent.m_pathEnd = NavMeshAxes::FromNav(crowdAgent.targetPos);
		return true;
	}

	dtPolyRef path[kMaxPathPolys];
	int count = 0;
	// Starts from the polygon and position the crowd holds for the agent, not from its transform.
	m_query->findPath(crowdAgent.corridor.getFirstPoly(), targetRef, crowdAgent.npos, nearest, &filter, path, &count,
	                  kMaxPathPolys);
	if (count == 0)
		return false;
	// An unreachable target: the path ends at the nearest point it can reach.
	float end[3];
	dtVcopy(end, nearest);
	// The last polygon is then not the target's, so the end is moved to the point on it closest to
	// the target.
	if (path[count - 1] != targetRef)
		m_query->closestPointOnPoly(path[count - 1], nearest, end, nullptr);
	crowdAgent.corridor.setCorridor(end, path, count);
	crowdAgent.targetRef = path[count - 1];
	dtVcopy(crowdAgent.targetPos, end);
	// Marks the corridor as ready to follow; the fields after it clear any replanning or queued
	// request that could replace it.
	crowdAgent.targetState = DT_CROWDAGENT_TARGET_VALID;
	crowdAgent.targetReplan = false;
	crowdAgent.targetReplanTime = 0.0f;
	crowdAgent.targetPathqRef = DT_PATHQ_INVALID;
	crowdAgent.partial = path[count - 1] != targetRef;
	agent.m_pathEnd = NavMeshAxes::FromNav(end);
	agent.m_hasPath = true;
	agent.m_arrived = false;
	return true;
}

uint64_t NavMeshWorld::FindTarget(const float* point, const dtQueryFilter& filter, float* nearest)
{
	// The agents chasing one unit all look up the point where it stands, each in the same frame.
	TargetLookup& last = m_lastTarget;
	// The build count is part of the key because a new crowd may put its filters at the same
	// addresses. Points are compared bit for bit, and a lookup that found nothing is remembered
	// too.
	if (last.crowd != m_crowdBuilds || last.filter != &filter || std::memcmp(last.point, point, sizeof last.point) != 0)
	{
		const float half[3] = {kTargetReach, kHeightReach, kTargetReach};
		dtPolyRef ref = 0;
		m_query->findNearestPoly(point, half, &filter, &ref, last.nearest);
		dtVcopy(last.point, point);
		last.filter = &filter;
		last.crowd = m_crowdBuilds;
		last.ref = ref;
	}
	dtVcopy(nearest, last.nearest);
	return last.ref;
}

// The agent keeps its place and brakes within its acceleration; Halt is what stops it at once.
void NavMeshWorld::ResetPath(NavMeshAgent& agent)
{
	agent.m_hasPath = false;
	agent.m_arrived = false;
	if (agent.m_crowdIndex >= 0)
		m_crowd->resetMoveTarget(agent.m_crowdIndex);
}

void NavMeshWorld::ApplyParameters(NavMeshAgent& agent)
{
	if (agent.m_crowdIndex < 0)
		return;
	// The crowd's largest radius is fixed when it is created. The rebuild places every agent with
	// fresh parameters, so nothing is left to update.
	if (agent.m_radius > m_crowdRadius)
		return RebuildCrowd();
	const dtCrowdAgentParams params = ParametersOf(agent, FilterSlot(agent.m_areaMask));
	m_crowd->updateAgentParameters(agent.m_crowdIndex, &params);
}

// Stops the agent in place but leaves its path, so it speeds up again on the next update unless it
// may not move.
void NavMeshWorld::Halt(NavMeshAgent& agent)
{
	if (agent.m_crowdIndex >= 0)
		Stand(*m_crowd->getEditableAgent(agent.m_crowdIndex));
}

// Shifts the agent along the mesh surface: a wall in the way ends or deflects the step. The path
// is kept, since the corridor moves along with the agent.
void NavMeshWorld::Move(NavMeshAgent& agent, Vector2 offset)
{
	if (agent.m_crowdIndex < 0 || !IsFinite(offset))
		return;
	dtCrowdAgent& crowdAgent = *m_crowd->getEditableAgent(agent.m_crowdIndex);
	float target[3];
	NavMeshAxes::ToNav(NavMeshAxes::FromNav(crowdAgent.npos) + offset, target);
	crowdAgent.corridor.movePosition(target, m_query.get(), &FilterOf(agent));
	// The corridor decides where the agent ended up; npos has to match its start, or the two would
	// drift apart.
	dtVcopy(crowdAgent.npos, crowdAgent.corridor.getPos());
	WriteBack(agent);
}

// Measures along the bends of the path, not in a straight line: from (0,0) round a corner at (3,4)
// to (3,10) is 5 + 6 = 11. Without a path or a place on the mesh it is 0.
float NavMeshWorld::RemainingDistance(const NavMeshAgent& agent) const
{
	if (agent.m_crowdIndex < 0 || !agent.m_hasPath)
		return 0.0f;
	const dtCrowdAgent& crowdAgent = *m_crowd->getAgent(agent.m_crowdIndex);
	// Once arrived the crowd cuts its corridor down to where the agent stands.
	if (agent.m_arrived)
		return Vector2::Distance(NavMeshAxes::FromNav(crowdAgent.npos), agent.m_pathEnd);
	const dtPathCorridor& corridor = crowdAgent.corridor;
	float corners[kMaxCorners * 3];
	int count = 0;
	m_query->findStraightPath(crowdAgent.npos, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
	                          corners, nullptr, nullptr, &count, kMaxCorners);
	float total = 0.0f;
	const float* from = crowdAgent.npos;
	for (int i = 0; i < count; ++i)
	{
		total += Distance2D(from, &corners[3 * i]);
		from = &corners[3 * i];
	}
	// The last corner is normally the target, which makes this leg 0. If the corner buffer filled
	// up first, the rest is counted as a straight line.
	return total + Distance2D(from, corridor.getTarget());
}

Vector2 NavMeshWorld::Velocity(const NavMeshAgent& agent) const
{
	return agent.m_crowdIndex >= 0 ? NavMeshAxes::FromNav(m_crowd->getAgent(agent.m_crowdIndex)->vel) : Vector2();
}

// An agent off the mesh is reported where its transform stands.
Vector2 NavMeshWorld::Position(const NavMeshAgent& agent) const
{
	return agent.m_crowdIndex >= 0 ? NavMeshAxes::FromNav(m_crowd->getAgent(agent.m_crowdIndex)->npos)
	                               : PositionOf(agent);
}

// Marks the agent as arrived and ends its steering. It expects a placed agent and runs after the
// crowd update, when corners and positions are fresh.
void NavMeshWorld::CheckArrival(NavMeshAgent& agent)
{
	dtCrowdAgent& crowdAgent = *m_crowd->getEditableAgent(agent.m_crowdIndex);
	if (!agent.m_hasPath || agent.m_arrived || crowdAgent.targetState != DT_CROWDAGENT_TARGET_VALID)
		return;
	// Being close is not enough: the end may lie just behind a wall with a corner still to round.
	// Only when the next corner is the end, or none is left, does the straight distance count.
	const bool endInSight =
	    crowdAgent.ncorners == 0 || (crowdAgent.ncorners == 1 && (crowdAgent.cornerFlags[0] & DT_STRAIGHTPATH_END));
	const float distance = Distance2D(crowdAgent.npos, crowdAgent.targetPos);
	if (!endInSight || distance > std::max(agent.m_stoppingDistance, kArrival))
		return;
	// The crowd only slows towards the end; the last few hundredths are a step onto it.
	if (distance <= kArrival)
	{
		// Must come before resetMoveTarget, which clears targetPos. An agent that halts at a
		// larger stopping distance is not moved onto the end.
		crowdAgent.corridor.movePosition(crowdAgent.targetPos, m_query.get(), &FilterOf(agent));
		dtVcopy(crowdAgent.npos, crowdAgent.corridor.getPos());
	}
	// m_hasPath stays set, so RemainingDistance can still measure to m_pathEnd.
	agent.m_arrived = true;
	m_crowd->resetMoveTarget(agent.m_crowdIndex);
	Stand(crowdAgent);
}

// Copies the crowd's position to the transform and keeps its z. With position updates off the
// transform stays put, and only the last seen position is refreshed.
void NavMeshWorld::WriteBack(NavMeshAgent& agent)
{
	Transform& transform = *agent.GetTransform();
	if (agent.m_updatePosition)
	{
		const Vector2 position = NavMeshAxes::FromNav(m_crowd->getAgent(agent.m_crowdIndex)->npos);
		transform.SetPosition({position.x, position.y, transform.GetPosition().z});
	}
	// Read back, so that rounding in the transform tree does not look like a move.
	agent.m_seenPosition = PositionOf(agent);
}

// Runs in a fixed order: outside moves first, so the crowd steps from the right places, then the
// crowd, then arrival and write-back. Without a crowd there is nothing to do.
void NavMeshWorld::Update()
{
	if (!m_crowd)
		return;
	// An agent whose transform was moved by something else goes where it was put.
	for (size_t i = 0; i < m_agents.size(); ++i)
	{
		NavMeshAgent& agent = *m_agents[i];
		const Vector2 position = PositionOf(agent);
		if ((position - agent.m_seenPosition).SqrMagnitude() > kMoveTolerance * kMoveTolerance)
			Replace(agent, position);
	}
	const float delta = Time::DeltaTime();
	// With time standing still, moved transforms have been taken in above, but the crowd is not
	// stepped.
	if (delta <= 0.0f)
		return;
	// Judges by the velocities this step starts from, so it belongs directly before the crowd
	// update.
	SkipIdleAvoidance();
	m_crowd->update(delta, nullptr);
	for (NavMeshAgent* agent : m_agents)
		if (agent->m_crowdIndex >= 0)
		{
			// Comes before WriteBack, so the final step onto the path's end reaches the transform
			// in the same frame.
			CheckArrival(*agent);
			WriteBack(*agent);
		}
}

// The crowd samples velocities around every agent each update, a quarter of a busy frame. For an
// agent that stands with no target, with nothing moving within its reach and no wall at its feet,
// the first sample, standing still, always wins: its sampling is switched off for that update,
// which gives it the same standstill bit for bit.
void NavMeshWorld::SkipIdleAvoidance()
{
	// Lists the moving agents once for all AnyMovingNear calls below. The pointers lead into the
	// crowd and hold only until it is rebuilt.
	m_moving.clear();
	for (const NavMeshAgent* agent : m_agents)
		if (agent->m_crowdIndex >= 0)
			if (const dtCrowdAgent* placed = m_crowd->getAgent(agent->m_crowdIndex); !IsStill(placed->vel))
				m_moving.push_back(placed);
	for (const NavMeshAgent* agent : m_agents)
	{
		if (agent->m_crowdIndex < 0)
			continue;
		dtCrowdAgent& placed = *m_crowd->getEditableAgent(agent->m_crowdIndex);
		// The cheap tests come first; the neighbour and wall checks run only for agents already
		// known to stand without a target.
		const bool idle = placed.state == DT_CROWDAGENT_STATE_WALKING &&
		                  placed.targetState == DT_CROWDAGENT_TARGET_NONE && IsStill(placed.vel) &&
		                  IsPositiveZero(placed.dvel) && !AnyMovingNear(placed) && !NearAWall(placed);
		// The flag stays in the crowd agent's parameters between updates, so it must be switched
		// back on as well as off.
		if (idle)
			placed.params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
		else
			placed.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
	}
}

bool NavMeshWorld::AnyMovingNear(const dtCrowdAgent& agent) const
{
	// The crowd's neighbours lie within the query range; a margin keeps rounding on the safe side.
	const float reach = agent.params.collisionQueryRange + 0.1f;
	// Relies on m_moving as filled by SkipIdleAvoidance. A radius of 0.5 gives a range of 6, so
	// moving agents within 6.1 units count.
	return std::any_of(m_moving.begin(), m_moving.end(),
	                   [&](const dtCrowdAgent* other)
	                   { return other != &agent && dtVdist2DSqr(other->npos, agent.npos) <= reach * reach; });
}

bool NavMeshWorld::NearAWall(dtCrowdAgent& agent) const
{
	// The crowd takes new walls when the agent has moved a quarter of its range from where it took
	// them, or when they are out of date: then they are not known yet, and count as near.
	const float renewal = agent.params.collisionQueryRange * 0.25f;
	// For a radius of 0.5 the renewal distance is 1.5. A newly placed agent has no walls recorded
	// yet and so counts as near one.
	dtLocalBoundary& walls = agent.boundary;
	if (dtVdist2DSqr(agent.npos, walls.getCenter()) > renewal * renewal ||
	    !walls.isValid(m_query.get(), m_crowd->getFilter(agent.params.queryFilterType)))
		return true;
	// Sampling treats a wall closer than 0.01 as touching; twice that is kept clear.
	for (int i = 0; i < walls.getSegmentCount(); ++i)
	{
		// A segment is six floats, its two end points, hence wall and wall + 3.
		const float* wall = walls.getSegment(i);
		float along = 0.0f;
		if (dtDistancePtSegSqr2D(agent.npos, wall, wall + 3, along) < 0.02f * 0.02f)
			return true;
	}
	return false;
}

bool NavMeshWorld::SamplePosition(Vector2 source, NavMeshHit& hit, float maxDistance, int areaMask) const
{
	// Cleared first, so a failed lookup leaves hit at false and no old values behind.
	hit = {};
	// Written as a negation so that a NaN distance is refused along with negative ones.
	if (!m_query || !IsFinite(source) || !(maxDistance >= 0.0f))
		return false;
	dtQueryFilter filter;
	ConfigureFilter(filter, areaMask);
	float point[3], nearest[3];
	NavMeshAxes::ToNav(source, point);
	// Keeps the search box finite when the caller passes an infinite or huge distance.
	const float reach = std::min(maxDistance, 1e6f);
	const float half[3] = {reach, kHeightReach, reach};
	dtPolyRef ref = 0;
	m_query->findNearestPoly(point, half, &filter, &ref, nearest);
	if (!ref)
		return false;
	const float distance = Distance2D(point, nearest);
	// The search area is a square, so its corners reach too far: with a limit of 1, a point at
	// (0.9, 0.9) is found but lies about 1.27 away.
	if (distance > maxDistance)
		return false;
	unsigned char area = 0;
	m_mesh->getPolyArea(ref, &area);
	hit.position = NavMeshAxes::FromNav(nearest);
	hit.distance = distance;
	hit.mask = 1 << NavMeshBuilder::AreaOf(area);
	hit.hit = true;
	return true;
}

// Works on the mesh alone, with no agent or crowd. Both ends may lie up to 1 unit off the mesh
// along each axis, and a false return leaves the path empty and Invalid.
bool NavMeshWorld::CalculatePath(Vector2 source, Vector2 target, int areaMask, NavMeshPath& path) const
{
	path = {};
	if (!m_query || !IsFinite(source) || !IsFinite(target))
		return false;
	dtQueryFilter filter;
	ConfigureFilter(filter, areaMask);
	const float half[3] = {kPlacementReach, kHeightReach, kPlacementReach};
	float start[3], end[3], startNearest[3], endNearest[3];
	NavMeshAxes::ToNav(source, start);
	NavMeshAxes::ToNav(target, end);
	dtPolyRef startRef = 0, endRef = 0;
	m_query->findNearestPoly(start, half, &filter, &startRef, startNearest);
	m_query->findNearestPoly(end, half, &filter, &endRef, endNearest);
	if (!startRef || !endRef)
		return false;
	dtPolyRef polys[kMaxPathPolys];
	int count = 0;
	m_query->findPath(startRef, endRef, startNearest, endNearest, &filter, polys, &count, kMaxPathPolys);
	if (count == 0)
		return false;
	// The search stopped short of the target, so the path ends at the closest point of the last
	// polygon reached.
	if (polys[count - 1] != endRef)
		m_query->closestPointOnPoly(polys[count - 1], endNearest, endNearest, nullptr);
	float corners[kMaxCorners * 3];
	int cornerCount = 0;
	// Pulls the route tight through the chain of polygons, leaving only the points where it bends
	// and its two ends.
	m_query->findStraightPath(startNearest, endNearest, polys, count, corners, nullptr, nullptr, &cornerCount,
	                          kMaxCorners);
	for (int i = 0; i < cornerCount; ++i)
		path.corners.push_back(NavMeshAxes::FromNav(&corners[3 * i]));
	path.status = polys[count - 1] == endRef ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
	return true;
}

int NavMeshWorld::GetAreaFromName(std::string_view name) const
{
	// Unnamed areas hold empty names, so an empty search would otherwise match one of them.
	if (name.empty())
		return -1;
	const auto found = std::find(m_areaNames.begin(), m_areaNames.end(), name);
	return found != m_areaNames.end() ? static_cast<int>(found - m_areaNames.begin()) : -1;
}

const std::string& NavMeshWorld::GetAreaName(int area) const
{
	// Gives the returned reference something lasting to refer to when the area does not exist.
	static const std::string none;
	return area >= 0 && area < NavMeshBuilder::kAreaCount ? m_areaNames[area] : none;
}

bool NavMeshWorld::SetAreaName(int area, std::string name)
{
	if (area < 0 || area >= NavMeshBuilder::kAreaCount)
	{
		Log::Error("navigation area " + std::to_string(area) + " does not exist (0 to 15)");
		return false;
	}
	// Names must be unique for GetAreaFromName to work. Setting an area's own name again is
	// allowed, and several areas may have an empty name.
	if (const int other = GetAreaFromName(name); other >= 0 && other != area)
	{
		Log::Error("navigation area name '" + name + "' is already area " + std::to_string(other));
		return false;
	}
	m_areaNames[area] = std::move(name);
	return true;
}

float NavMeshWorld::GetAreaCost(int area) const
{
	// 0 cannot be mistaken for a real cost, since those are at least 1.
	return area >= 0 && area < NavMeshBuilder::kAreaCount ? m_areaCosts[area] : 0.0f;
}

void NavMeshWorld::SetAreaCost(int area, float cost)
{
	// Below 1 the path search could miss the cheapest path.
	if (area < 0 || area >= NavMeshBuilder::kAreaCount || !(cost >= 1.0f) || !std::isfinite(cost))
	{
		Log::Error("navigation area " + std::to_string(area) + ": a cost must be a number of at least 1");
		return;
	}
	// The crowd's filters hold copies of the costs, so every slot in use is refreshed.
	// SamplePosition and CalculatePath make a filter per call and need no update.
	m_areaCosts[area] = cost;
	if (m_crowd)
		for (size_t slot = 0; slot < m_filterMasks.size(); ++slot)
			ConfigureFilter(*m_crowd->getEditableFilter(static_cast<int>(slot)), m_filterMasks[slot]);
}

} // namespace Engine
