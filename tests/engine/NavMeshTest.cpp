/*
 * Builds meshes from hand-made floors, holes and obstacles, then checks nearest-point queries and
 * paths against positions worked out from those shapes. A test fills a NavMeshBuildSources, hands
 * it to NavMesh::Build and queries through static calls, so a query answers from the mesh built
 * last. The last test instead lets a NavMeshSurface collect regions and obstacles from scene
 * objects.
 */
#include <cmath>
#include <limits>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshRegion.h"
#include "engine/navigation/NavMeshSurface.h"

using namespace Engine;

namespace
{
// Area indexes, not masks: a query mask takes 1 << index, so kJump becomes the bit value 4.
constexpr int kWalkable = 0;
constexpr int kNotWalkable = 1;
constexpr int kJump = 2;
// Cells are 0.1 and the edge keeps 0.5 from walls: positions are good to about a cell.
constexpr float kCell = 0.12f;

class NavMeshTest : public EngineTest
{
protected:
	// The rectangle reads as x, y, width, height, so {10, 0, 10, 10} spans x 10 to 20. The sources
	// come back by value, and a test can add more shapes before it builds.
	static NavMeshBuildSources Room(Rect floor)
	{
		NavMeshBuildSources sources;
		sources.AddRectangle(floor);
		return sources;
	}
	// The return value of SamplePosition is dropped; a miss shows as hit.hit being false.
	static NavMeshHit Sample(Vector2 point, float maxDistance, int mask = NavMesh::kAllAreas)
	{
		NavMeshHit hit;
		NavMesh::SamplePosition(point, hit, maxDistance, mask);
		return hit;
	}
};
} // namespace

TEST_F(NavMeshTest, SamplingFindsTheNearestWalkablePointWithinReach)
{
	NavMeshBuildSources sources = Room({0, 0, 10, 10});
	// Centre and size: the box covers 4 to 6 on both axes, and with the 0.5 radius the hole
	// reaches from 3.5 to 6.5.
	sources.AddBox({5, 5}, {2, 2});
	ASSERT_TRUE(NavMesh::Build(sources));

	NavMeshHit hit = Sample({2, 2}, 0.0f);
	ASSERT_TRUE(hit.hit) << "a point on the mesh is its own nearest point";
	EXPECT_NEAR(hit.distance, 0.0f, 1e-4f);
	EXPECT_EQ(hit.mask, 1 << kWalkable);

	EXPECT_FALSE(Sample({12, 5}, 1.0f).hit) << "the edge is 2.5 away, kept 0.5 inside the floor";
	hit = Sample({12, 5}, 3.0f);
	ASSERT_TRUE(hit.hit);
	EXPECT_NEAR(hit.position.x, 9.5f, kCell);
	EXPECT_NEAR(hit.position.y, 5.0f, kCell);
	EXPECT_NEAR(hit.distance, 2.5f, kCell);

	// Starting 0.2 above the centre makes the top edge the nearest, 1.3 away against 1.5 at the
	// sides and 1.7 below, so the expected y has no tie. From the exact centre the edges are 1.5
	// away, beyond a reach of 1.0.
	hit = Sample({5, 5.2f}, 3.0f);
	ASSERT_TRUE(hit.hit) << "from inside the obstacle to its edge plus the agent radius";
	EXPECT_NEAR(hit.position.y, 6.5f, kCell);
	EXPECT_FALSE(Sample({5, 5}, 1.0f).hit);

	const float nan = std::numeric_limits<float>::quiet_NaN();
	EXPECT_FALSE(Sample({nan, 5}, 3.0f).hit);
	EXPECT_FALSE(Sample({2, 2}, -1.0f).hit);
	EXPECT_FALSE(Sample({2, 2}, nan).hit);
}

TEST_F(NavMeshTest, AreasAreKeptPerPolygonAndMasksChooseThem)
{
	NavMeshBuildSources sources = Room({0, 0, 20, 10});
	sources.AddRectangle({10, 0, 10, 10}, kJump);
	// Covers x 4 to 6 and y 3 to 7, right across the straight line from {2, 5} to {8, 5} that the
	// first path below asks for.
	sources.AddRectangle({4, 3, 2, 4}, kNotWalkable);
	sources.AddRectangle({30, 0, 10, 10}); // an island
	ASSERT_TRUE(NavMesh::Build(sources));

	EXPECT_EQ(Sample({15, 5}, 0.1f).mask, 1 << kJump) << "the later region's area wins";
	EXPECT_EQ(Sample({2, 5}, 0.1f).mask, 1 << kWalkable);
	// The mask rules out the jump polygon under the point, so the answer is the walkable border
	// near x 10, about 5 away and within the reach of 10.
	const NavMeshHit walkableOnly = Sample({15, 5}, 10.0f, 1 << kWalkable);
	ASSERT_TRUE(walkableOnly.hit);
	EXPECT_LT(walkableOnly.position.x, 10.0f + kCell);
	EXPECT_FALSE(Sample({5, 5}, 0.5f).hit) << "a not-walkable region is a hole, kept clear by the radius";

	NavMeshPath path;
	ASSERT_TRUE(NavMesh::CalculatePath({2, 5}, {8, 5}, NavMesh::kAllAreas, path));
	EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
	EXPECT_GT(path.corners.size(), 2u) << "round the hole";
	// An end point without mesh for the mask makes the call fail, while the island below has
	// walkable mesh and is merely cut off, so that call succeeds with a Partial path to the
	// nearest reachable place.
	EXPECT_FALSE(NavMesh::CalculatePath({2, 5}, {15, 5}, 1 << kWalkable, path)) << "no mesh there for this mask";
	EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
	ASSERT_TRUE(NavMesh::CalculatePath({2, 5}, {35, 5}, 1 << kWalkable, path));
	EXPECT_EQ(path.status, NavMeshPathStatus::Partial) << "the island cannot be reached on foot";
	EXPECT_LT(path.corners.back().x, 10.0f + kCell);
	ASSERT_TRUE(NavMesh::CalculatePath({2, 5}, {35, 5}, NavMesh::kAllAreas, path));
	EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
	EXPECT_NEAR(path.corners.back().x, 19.5f, kCell) << "as far as the jump area goes";
}

TEST_F(NavMeshTest, AreaNamesAndCosts)
{
	EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
	EXPECT_EQ(NavMesh::GetAreaFromName("Not Walkable"), 1);
	EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
	EXPECT_EQ(NavMesh::GetAreaFromName("Player"), -1);
	EXPECT_TRUE(NavMesh::SetAreaName(3, "Player"));
	EXPECT_EQ(NavMesh::GetAreaFromName("Player"), 3);
	EXPECT_FALSE(NavMesh::SetAreaName(4, "Jump")) << "a name belongs to one area";
	EXPECT_FALSE(NavMesh::SetAreaName(16, "Water"));
	EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(2), 2.0f);
	NavMesh::SetAreaCost(3, 0.5f);
	EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(3), 1.0f) << "costs below 1 are refused";

	// Area names are static state that outlives a single call; the reset takes them back to the
	// built-in ones.
	Runtime::Instance().Reset();
	EXPECT_EQ(NavMesh::GetAreaFromName("Player"), -1);
	EXPECT_FALSE(NavMesh::HasMesh());
}

TEST_F(NavMeshTest, CostlyAreasAreWalkedRound)
{
	NavMeshBuildSources sources = Room({0, 0, 20, 20});
	sources.AddRectangle({8, 0, 4, 14}, 3);
	ASSERT_TRUE(NavMesh::Build(sources));
	NavMeshPath path;
	ASSERT_TRUE(NavMesh::CalculatePath({2, 2}, {18, 2}, NavMesh::kAllAreas, path));
	EXPECT_EQ(path.corners.size(), 2u) << "straight across while the area costs as much as any";
	// Costs apply when a path is calculated, so no rebuild is needed. The strip is 4 wide:
	// straight across now costs 12 + 4 * 20 = 92, while going over its top at y 14 is about 13.4 +
	// 4 + 13.4 = 31.
	NavMesh::SetAreaCost(3, 20.0f);
	ASSERT_TRUE(NavMesh::CalculatePath({2, 2}, {18, 2}, NavMesh::kAllAreas, path));
	ASSERT_GT(path.corners.size(), 2u);
	EXPECT_GT(path.corners[1].y, 13.0f) << "up and round the costly strip";
}

TEST_F(NavMeshTest, ARebuildReplacesTheMeshAndAFailedOneLeavesNone)
{
	ASSERT_TRUE(NavMesh::Build(Room({0, 0, 10, 10})));
	EXPECT_TRUE(Sample({5, 5}, 0.1f).hit);
	ASSERT_TRUE(NavMesh::Build(Room({30, 0, 10, 10})));
	EXPECT_FALSE(Sample({5, 5}, 0.1f).hit) << "the old room is gone";
	EXPECT_TRUE(Sample({35, 5}, 0.1f).hit);

	LogCapture log;
	// The room at x 30 is still loaded here; a failed build has to drop it too, not keep answering
	// from it.
	EXPECT_FALSE(NavMesh::Build({}));
	EXPECT_TRUE(log.Contains("no walkable region"));
	EXPECT_FALSE(NavMesh::HasMesh());
	EXPECT_FALSE(Sample({35, 5}, 0.1f).hit);
	EXPECT_FALSE(NavMesh::Build(Room({0, 0, 0.8f, 0.8f}))) << "narrower than two agent radii";
	EXPECT_TRUE(log.Contains("nothing is left to walk on"));
}

TEST_F(NavMeshTest, BadRegionsAndObstaclesAreNamedAndLeftOut)
{
	const float nan = std::numeric_limits<float>::quiet_NaN();
	NavMeshBuildSources sources;
	// Regions and obstacles are numbered from 0 separately, in the order they are added, and the
	// log names them by that number. A bad entry is skipped without failing the build.
	sources.AddPolygon({{0, 0}, {1, 1}});                                     // 0: too few points
	sources.AddPolygon({{0, 0}, {4, 4}, {4, 0}, {0, 4}});                     // 1: a bow tie
	sources.AddRectangle({0, 0, 10, 10}, 20);                                 // 2: no such area
	sources.AddPolygon({{0, 0}, {nan, 0}, {0, 3}});                           // 3: not a number
	sources.AddPolygon({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 5}, {0, 5}}); // 4: an L, fine
	sources.AddBox({2, 2}, {0, 1});                                           // obstacle 0: no size
	sources.AddCircle({2, 2}, nan);                                           // obstacle 1: not a number
	LogCapture log;
	ASSERT_TRUE(NavMesh::Build(sources));
	for (const char* part : {"region 0", "region 1", "region 2", "region 3", "obstacle 0", "obstacle 1"})
		EXPECT_TRUE(log.Contains(part)) << part;
	EXPECT_FALSE(log.Contains("region 4"));
	EXPECT_TRUE(Sample({7, 8}, 0.1f).hit) << "the L's upper arm";
	// The L lacks the quarter with x below 5 and y above 5; the nearest mesh is 3.5 away.
	EXPECT_FALSE(Sample({2, 8}, 0.5f).hit) << "outside the L";
	EXPECT_TRUE(Sample({2, 2}, 0.1f).hit) << "the bad obstacles cut nothing";
}

TEST_F(NavMeshTest, ASurfaceBuildsFromActiveRegionsAndObstaclesOnly)
{
	GameObject* room = GameObject::Create("room");
	room->GetTransform()->SetPosition(Vector2(100, 0));
	// The region is centred on its object, so this floor covers x 95 to 105. The pillar with its
	// radius of 2 plus 0.5 for the agent leaves mesh from 102.5 to 104.5 on the right, which is
	// where 103.5 falls.
	auto* floor = GameObject::Create("floor", room->GetTransform())->AddComponent<NavMeshRegion>();
	floor->SetSize({10, 10});
	GameObject* pillar = GameObject::Create("pillar", room->GetTransform());
	pillar->GetTransform()->SetLocalScale({2, 2, 1});
	auto* obstacle = pillar->AddComponent<NavMeshObstacle>();
	obstacle->SetShape(NavMeshObstacle::Shape::Circle);
	obstacle->SetRadius(1.0f);

	GameObject* oldRoom = GameObject::Create("old room");
	oldRoom->AddComponent<NavMeshRegion>()->SetSize({10, 10});
	oldRoom->SetActive(false);
	GameObject* dying = GameObject::Create("dying room");
	dying->GetTransform()->SetPosition(Vector2(-50, 0));
	dying->AddComponent<NavMeshRegion>()->SetSize({10, 10});
	// No frame runs between this call and the build, so the collecting itself must pass over an
	// object marked for destruction.
	GameObject::Destroy(dying);

	auto* surface = GameObject::Create("navigation")->AddComponent<NavMeshSurface>();
	ASSERT_TRUE(surface->BuildNavMesh());
	EXPECT_TRUE(Sample({103.5f, 0}, 0.1f).hit);
	EXPECT_FALSE(Sample({101.5f, 0}, 0.1f).hit) << "inside the scaled pillar (radius 2)";
	EXPECT_FALSE(Sample({0, 0}, 0.1f).hit) << "the inactive room";
	EXPECT_FALSE(Sample({-50, 0}, 0.1f).hit) << "the room being destroyed";

	surface->SetCollectObjects(NavMeshSurface::CollectObjects::Children);
	EXPECT_FALSE(surface->BuildNavMesh()) << "the surface has no children with regions";
}
