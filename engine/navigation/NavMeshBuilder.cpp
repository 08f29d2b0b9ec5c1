/*
 * Turns flat room geometry into one Detour tile. Build checks the settings, cuts the region
 * outlines into triangles, rasterises the walkable ones onto a grid, removes cut-outs and
 * obstacles, shrinks what is left by the agent radius, and has Recast trace it into polygons that
 * Detour packs into bytes. The order matters: cutting comes before shrinking, and area numbers are
 * painted after it. A bad region or obstacle is logged and skipped, while a failed stage ends the
 * build with empty data.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAxes.h"

namespace Engine
{

namespace
{
// The world is flat: everything lies at height 0, in a slab this thick each way.
constexpr float kSlab = 1.0f;
constexpr float kCellHeight = 0.1f;
constexpr float kAgentHeight = 2.0f;
constexpr float kAgentClimb = 0.5f;
constexpr float kMaxEdgeLength = 12.0f;
constexpr float kMaxSimplificationError = 1.3f; // in cells
constexpr int kMinRegionArea = 8;               // cells; smaller islands are dropped
constexpr int kMergeRegionArea = 20;
// Upper limit on grid width times height, 4,194,304 cells. At a cell size of 0.1 that is a square
// of about 204 by 204 units.
constexpr long kMaxCells = 4096L * 1024L;

using Triangle = std::array<Vector2, 3>;

// Keeps the area number beside each triangle, since one region may become many triangles and both
// cutting and painting work triangle by triangle.
struct AreaTriangle
{
	Triangle corners;
	int area;
};

void Fail(const std::string& why)
{
	Log::Error("navigation mesh not built: " + why);
}

/// Sends Recast's own warnings and errors to the log.
class BuildContext final : public rcContext
{
public:
	// rcContext(true) turns on logging and timers together; the timers are switched off again,
	// which leaves doLog.
	BuildContext() : rcContext(true) { enableTimer(false); }

protected:
	void doLog(const rcLogCategory category, const char* message, const int length) override
	{
		if (category >= RC_LOG_WARNING)
			Log::Write(category == RC_LOG_ERROR ? LogLevel::Error : LogLevel::Warning,
			           "navigation mesh: " + std::string(message, static_cast<size_t>(length)));
	}
};

// Twice the signed area of the triangle o, a, b: positive when it turns counter-clockwise, zero
// when the points are in line. For (0,0), (1,0), (0,1) it gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b)
{
	return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Needs a, b, c counter-clockwise. A point on an edge counts as inside, so Triangulate does not
// cut an ear whose border another vertex touches.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c)
{
	return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

/// Ear clipping of a simple polygon; empty when it has no area or its edges cross.
std::vector<Triangle> Triangulate(const std::vector<Vector2>& outline)
{
	// Repeated neighbours would form edges of zero length, so they are dropped here, and a closing
	// point equal to the first is dropped below.
	std::vector<Vector2> points;
	for (Vector2 point : outline)
		if (points.empty() || point != points.back())
			points.push_back(point);
	while (points.size() > 1 && points.front() == points.back())
		points.pop_back();
	if (points.size() < 3)
		return {};
	// Sums to twice the signed area of the outline: 2 for a counter-clockwise unit square, -2 for
	// a clockwise one. The sign gives the winding, and the ear tests below need it positive.
	float area = 0.0f;
	for (size_t i = 0; i < points.size(); ++i)
		area += Cross({0, 0}, points[i], points[(i + 1) % points.size()]);
	if (std::fabs(area) < 1e-8f)
		return {};
	if (area < 0.0f)
		std::reverse(points.begin(), points.end());

	std::vector<Triangle> triangles;
	// Each pass removes exactly one point or returns, so the loop ends. An outline of n points
	// gives at most n - 2 triangles.
	while (points.size() > 3)
	{
		const size_t n = points.size();
		bool clipped = false;
		for (size_t i = 0; i < n && !clipped; ++i)
		{
			// Adding n before subtracting 1 keeps the unsigned index from wrapping below zero when
			// i is 0.
			const Vector2 a = points[(i + n - 1) % n], b = points[i], c = points[(i + 1) % n];
			// A reflex or straight corner cannot be an ear.
			if (Cross(a, b, c) <= 0.0f)
				continue;
			bool ear = true;
			for (size_t j = 0; j < n && ear; ++j)
			{
				const Vector2 p = points[j];
				// Points are compared by value, so a vertex that shares its place with a corner of
				// the candidate does not block it.
				if (p != a && p != b && p != c && InTriangle(p, a, b, c))
					ear = false;
			}
			if (!ear)
				continue;
			triangles.push_back({a, b, c});
			points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
			clipped = true;
		}
		if (clipped)
			continue;
		// No ear: a point on a straight stretch adds nothing and can go; otherwise edges cross.
		size_t straight = n;
		for (size_t i = 0; i < n && straight == n; ++i)
			if (std::fabs(Cross(points[(i + n - 1) % n], points[i], points[(i + 1) % n])) < 1e-6f)
				straight = i;
		// Triangles cut so far are thrown away too: the caller reads an empty result as a bad
		// outline, and half a shape would look valid.
		if (straight == n)
			return {};
		points.erase(points.begin() + static_cast<std::ptrdiff_t>(straight));
	}
	// The last three points can lie in line after the removals above; they then add no triangle.
	if (Cross(points[0], points[1], points[2]) > 0.0f)
		triangles.push_back({points[0], points[1], points[2]});
	return triangles;
}

bool Finite(Vector2 v)
{
	return std::isfinite(v.x) && std::isfinite(v.y);
}

/// The regions' triangles with their areas, in order; bad regions are logged and skipped.
std::vector<AreaTriangle> RegionTriangles(const NavMeshBuildSources& sources)
{
	std::vector<AreaTriangle> all;
	for (size_t i = 0; i < sources.regions.size(); ++i)
	{
		const NavMeshBuildSources::Region& region = sources.regions[i];
		const std::string which = "navigation region " + std::to_string(i);
		// The area becomes a bit of a 16-bit polygon flag in Build, so 16 or more would have no
		// bit to use.
		if (region.area < 0 || region.area >= NavMeshBuilder::kAreaCount)
		{
			Log::Error(which + " has area " + std::to_string(region.area) + "; areas are 0 to 15");
			continue;
		}
		// Comes before Triangulate because comparisons with NaN are false, so its area check would
		// let such an outline through.
		if (!std::all_of(region.outline.begin(), region.outline.end(), Finite))
		{
			Log::Error(which + " has a point that is not a number");
			continue;
		}
		const std::vector<Triangle> triangles = Triangulate(region.outline);
		if (triangles.empty())
		{
			Log::Error(which + " is not a simple polygon with an area (too few points, or crossing edges)");
			continue;
		}
		// "Not Walkable" triangles stay in the list; Build separates them from the walkable ones.
		for (const Triangle& triangle : triangles)
			all.push_back({triangle, region.area});
	}
	return all;
}

// Lays the corners out as nine consecutive floats, x, 0, y for each point, the form in which
// Recast takes vertices.
std::array<float, 9> NavCorners(const Triangle& triangle)
{
	std::array<float, 9> corners{};
	for (int k = 0; k < 3; ++k)
		NavMeshAxes::ToNav(triangle[k], &corners[3 * k]);
	return corners;
}

// Sets the grid cells under each obstacle to the null area. It must run before the erosion in
// Build, or agents would keep their radius from walls but not from obstacles.
void MarkObstacles(BuildContext& context, const NavMeshBuildSources& sources, rcCompactHeightfield& field)
{
	for (size_t i = 0; i < sources.obstacles.size(); ++i)
	{
		const NavMeshBuildSources::Obstacle& obstacle = sources.obstacles[i];
		const bool circle = obstacle.shape == NavMeshBuildSources::Obstacle::Shape::Circle;
		// A circle is judged by its radius alone and a box by both sides, because the other
		// shape's fields stay at zero.
		if (!Finite(obstacle.center) || !Finite(obstacle.size) || !std::isfinite(obstacle.degrees) ||
		    !std::isfinite(obstacle.radius) ||
		    (circle ? obstacle.radius <= 0.0f : obstacle.size.x <= 0.0f || obstacle.size.y <= 0.0f))
		{
			Log::Error("navigation obstacle " + std::to_string(i) + " has no size or a value that is not a number");
			continue;
		}
		if (circle)
		{
			float base[3];
			NavMeshAxes::ToNav(obstacle.center, base);
			// The cylinder starts at the bottom of the slab and is two slabs high, so it spans -1
			// to 1 and takes in the floor at height 0.
			base[1] = -kSlab;
			rcMarkCylinderArea(&context, base, obstacle.radius, 2.0f * kSlab, RC_NULL_AREA, field);
			continue;
		}
		// The corners are turned around the box centre before it is added. A box of size (2, 1)
		// has corners at plus or minus (1, 0.5) before its turn.
		const Vector2 half = obstacle.size * 0.5f;
		float corners[12];
		const Vector2 offsets[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
		for (int k = 0; k < 4; ++k)
			NavMeshAxes::ToNav(obstacle.center + offsets[k].Rotated(obstacle.degrees), &corners[3 * k]);
		rcMarkConvexPolyArea(&context, corners, 4, -kSlab, kSlab, RC_NULL_AREA, field);
	}
}

// Binds a Recast object to its own free function, so the early returns in Build release what was
// allocated.
template <typename T, void (*Release)(T*)> struct RecastFree
{
	void operator()(T* object) const { Release(object); }
};
template <typename T, void (*Release)(T*)> using RecastPtr = std::unique_ptr<T, RecastFree<T, Release>>;
} // namespace

// The bytes come from Detour's allocator, so they must go back through dtFree and not delete[].
void NavMeshData::Free::operator()(unsigned char* data) const
{
	dtFree(data);
}

// Each stage consumes the result of the one before, and a failure at any of them returns empty
// data after logging. Obstacles and cut-outs do not enlarge the grid, whose bounds come from the
// walkable triangles.
NavMeshData NavMeshBuilder::Build(const NavMeshBuildSources& sources, const NavMeshBuildSettings& settings)
{
	// The negated comparisons also reject NaN, which fails every ordered comparison; isfinite
	// catches infinity.
	if (!(settings.cellSize >= 0.01f) || !std::isfinite(settings.cellSize) || !(settings.agentRadius >= 0.0f) ||
	    !std::isfinite(settings.agentRadius))
	{
		Fail("the cell size must be at least 0.01 and the agent radius 0 or more");
		return {};
	}
	const std::vector<AreaTriangle> triangles = RegionTriangles(sources);
	// Points into `triangles`, which must stay unchanged while these pointers are in use. The
	// order is kept, as the later painting depends on it.
	std::vector<const AreaTriangle*> walkable;
	for (const AreaTriangle& triangle : triangles)
		if (triangle.area != kNotWalkableArea)
			walkable.push_back(&triangle);
	if (walkable.empty())
	{
		Fail("no walkable region");
		return {};
	}

	rcConfig config{};
	config.cs = settings.cellSize;
	config.ch = kCellHeight;
	config.walkableHeight = static_cast<int>(std::ceil(kAgentHeight / kCellHeight));
	config.walkableClimb = static_cast<int>(std::floor(kAgentClimb / kCellHeight));
	// Rounded up so that the clearance is not less than asked: a radius of 0.25 on cells of 0.1
	// gives 3 cells, or 0.3 units.
	config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
	config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / settings.cellSize);
	config.maxSimplificationError = kMaxSimplificationError;
	config.minRegionArea = kMinRegionArea;
	config.mergeRegionArea = kMergeRegionArea;
	// Detour refuses polygons with more vertices than this.
	config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
	config.detailSampleDist = settings.cellSize * 6.0f;
	config.detailSampleMaxError = kCellHeight;
	// The x and z bounds start inside out, so the first corner sets both ends; the height range is
	// fixed to the slab.
	const float bmin[3] = {1e30f, -kSlab, 1e30f}, bmax[3] = {-1e30f, kSlab, -1e30f};
	rcVcopy(config.bmin, bmin);
	rcVcopy(config.bmax, bmax);
	for (const AreaTriangle* triangle : walkable)
		for (Vector2 corner : triangle->corners)
		{
			config.bmin[0] = std::min(config.bmin[0], corner.x), config.bmin[2] = std::min(config.bmin[2], corner.y);
			config.bmax[0] = std::max(config.bmax[0], corner.x), config.bmax[2] = std::max(config.bmax[2], corner.y);
		}
	// Turns the bounds into cell counts: a room of 10 x 5 units at 0.1 gives 100 x 50.
	rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
	if (static_cast<long>(config.width) * config.height > kMaxCells)
	{
		Fail("the walkable regions span " + std::to_string(config.width) + " x " + std::to_string(config.height) +
		     " cells; use a larger cell size");
		return {};
	}

	BuildContext context;
	RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
	if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
	                                   config.cs, config.ch))
	{
		Fail("out of memory for the height field");
		return {};
	}
	// Only walkable triangles create ground. Cut-outs are applied later by marking cells, which
	// works only on ground that exists.
	for (const AreaTriangle* triangle : walkable)
	{
		const std::array<float, 9> corners = NavCorners(triangle->corners);
		rcRasterizeTriangle(&context, &corners[0], &corners[3], &corners[6], RecastArea(triangle->area), *solid);
	}
	RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> field(rcAllocCompactHeightfield());
	if (!field || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *field))
	{
		Fail("the compact height field could not be built");
		return {};
	}
	// The later stages read only the compact field, so the larger one is released before more is
	// allocated.
	solid.reset();

	// Cut-outs first, so that shrinking by the agent radius keeps agents clear of them too.
	for (const AreaTriangle& triangle : triangles)
		if (triangle.area == kNotWalkableArea)
			rcMarkConvexPolyArea(&context, NavCorners(triangle.corners).data(), 3, -kSlab, kSlab, RC_NULL_AREA, *field);
	MarkObstacles(context, sources, *field);
	// Works inward from every null cell and outer edge, so it needs the cut-outs in place. The
	// painting after it cannot bring removed cells back, since Recast passes over null ones.
	if (config.walkableRadius > 0 && !rcErodeWalkableArea(&context, config.walkableRadius, *field))
	{
		Fail("the walkable area could not be shrunk by the agent radius");
		return {};
	}
	// Areas last, in order, so that a later region's area wins where regions overlap.
	for (const AreaTriangle* triangle : walkable)
		rcMarkConvexPolyArea(&context, NavCorners(triangle->corners).data(), 3, -kSlab, kSlab,
		                     RecastArea(triangle->area), *field);

	RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
	RecastPtr<rcPolyMesh, rcFreePolyMesh> mesh(rcAllocPolyMesh());
	RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
	// The chain stops at the first failure, and its order is fixed: regions need the distance
	// field, contours need regions, polygons need contours.
	if (!contours || !mesh || !detail || !rcBuildDistanceField(&context, *field) ||
	    !rcBuildRegions(&context, *field, 0, config.minRegionArea, config.mergeRegionArea) ||
	    !rcBuildContours(&context, *field, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
	    !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *mesh) ||
	    !rcBuildPolyMeshDetail(&context, *mesh, *field, config.detailSampleDist, config.detailSampleMaxError, *detail))
	{
		Fail("Recast could not trace the walkable area into polygons");
		return {};
	}
	if (mesh->npolys == 0)
	{
		Fail("nothing is left to walk on once the agent radius is kept from the edges");
		return {};
	}
	// Gives each polygon the single bit of its area, which query filters test against area masks.
	// Area 2 is stored by Recast as 3, comes back as 2 and sets flag 4.
	for (int i = 0; i < mesh->npolys; ++i)
		mesh->flags[i] = static_cast<unsigned short>(1u << AreaOf(mesh->areas[i]));

	// Only borrows the arrays of `mesh` and `detail`, so both must live until dtCreateNavMeshData
	// has copied them into the tile.
	dtNavMeshCreateParams params{};
	params.verts = mesh->verts;
	params.vertCount = mesh->nverts;
	params.polys = mesh->polys;
	params.polyAreas = mesh->areas;
	params.polyFlags = mesh->flags;
	params.polyCount = mesh->npolys;
	params.nvp = mesh->nvp;
	params.detailMeshes = detail->meshes;
	params.detailVerts = detail->verts;
	params.detailVertsCount = detail->nverts;
	params.detailTris = detail->tris;
	params.detailTriCount = detail->ntris;
	// These three are in world units, unlike the cell counts in the Recast configuration.
	params.walkableHeight = kAgentHeight;
	params.walkableRadius = settings.agentRadius;
	params.walkableClimb = kAgentClimb;
	rcVcopy(params.bmin, mesh->bmin);
	rcVcopy(params.bmax, mesh->bmax);
	params.cs = config.cs;
	params.ch = config.ch;
	params.buildBvTree = true;
	unsigned char* bytes = nullptr;
	int size = 0;
	if (!dtCreateNavMeshData(&params, &bytes, &size))
	{
		Fail("the mesh has too many vertices for one tile");
		return {};
	}
	NavMeshData data;
	// Detour allocated the block, which is what the deleter of NavMeshData expects.
	data.bytes.reset(bytes);
	data.size = size;
	return data;
}

} // namespace Engine
