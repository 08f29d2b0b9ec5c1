/*
 * Walks agents across a small room with a wall in it and checks where they end up, how they stop
 * and resume, and what they do when the mesh or their transform changes beneath them. The fixture
 * builds the mesh before each test, and a helper then places an agent in the room. The tests give
 * it a destination, run frames and read its position back from its transform. Time scale and mesh
 * are reached through static calls, so tests change them for all agents at once.
 */
#include <cmath>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"

using namespace Engine;

namespace
{
// A room 20 by 10 split by a wall from the floor up to y = 8; the way round is over the top.
const Rect kWall{9.5f, 0, 1, 8};

// The helpers are static and work on the one shared mesh, so an agent made after a rebuild or a
// clear meets whatever mesh is then in place.
class NavMeshAgentTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		ASSERT_TRUE(NavMesh::Build(Room()));
	}
	static NavMeshBuildSources Room()
	{
		NavMeshBuildSources sources;
		sources.AddRectangle({0, 0, 20, 10});
		// The rectangle is the floor and the box cuts the wall out of it. The box takes a centre
		// and a size, here (10, 4) and (1, 8), not a corner.
		sources.AddBox(kWall.Center(), kWall.Size());
		return sources;
	}
	static NavMeshAgent* Agent(Vector2 at, float z = 0.0f)
	{
		GameObject* unit = GameObject::Create("unit");
		// Placed before the component is added, so the agent begins at this spot rather than at
		// the origin.
		unit->GetTransform()->SetPosition({at.x, at.y, z});
		return unit->AddComponent<NavMeshAgent>();
	}
	static Vector2 At(const NavMeshAgent* agent) { return agent->GetTransform()->GetPosition().XY(); }
	/// Runs frames until the agent arrives; the frame count, or -1 after `limit`.
	static int WalkUntilArrived(NavMeshAgent* agent, int limit, bool* touchedWall = nullptr)
	{
		for (int frame = 1; frame <= limit; ++frame)
		{
			Frames(1);
			if (touchedWall && kWall.Contains(At(agent)))
				*touchedWall = true;
			// Both must hold, so an agent passing its target at speed has not arrived. The
			// velocity is compared squared: 1e-6 means a speed below 0.001.
			if (agent->GetRemainingDistance() < 1e-3f && agent->GetVelocity().SqrMagnitude() < 1e-6f)
				return frame;
		}
		return -1;
	}
};
} // namespace

TEST_F(NavMeshAgentTest, AnAgentWalksRoundAWallToItsDestination)
{
	NavMeshAgent* agent = Agent({2, 2}, 5.0f);
	ASSERT_TRUE(agent->IsOnNavMesh());
	ASSERT_TRUE(agent->SetDestination({18, 2}));
	EXPECT_TRUE(agent->HasPath());
	const float remaining = agent->GetRemainingDistance();
	// From (2, 2) up to the wall's corner at (9.5, 8) is about 9.6, the top is 1 wide, and the way
	// down is 9.6 again: about 20.2 before any clearance for the radius.
	EXPECT_GT(remaining, 20.0f) << "over the top of the wall, not 16 through it";

	bool touchedWall = false;
	const int frames = WalkUntilArrived(agent, 60 * 30, &touchedWall);
	ASSERT_GT(frames, 0) << "stuck at " << At(agent).x << ", " << At(agent).y;
	EXPECT_FALSE(touchedWall);
	EXPECT_NEAR(At(agent).x, 18.0f, 0.01f);
	EXPECT_NEAR(At(agent).y, 2.0f, 0.01f);
	EXPECT_FLOAT_EQ(agent->GetTransform()->GetPosition().z, 5.0f) << "depth stays";
	// Counts a frame as a sixtieth of a second. The path length divided by the speed is the least
	// time the walk can take.
	EXPECT_GT(frames / 60.0f, remaining / agent->GetSpeed()) << "no faster than its speed";
	EXPECT_TRUE(agent->HasPath());
}

TEST_F(NavMeshAgentTest, StoppingDistanceEndsTheWalkShortOfTheTarget)
{
	NavMeshAgent* agent = Agent({2, 2});
	agent->SetStoppingDistance(2.0f);
	ASSERT_TRUE(agent->SetDestination({8, 2}));
	// A fixed number of frames, because the agent halts with 2 still to go and WalkUntilArrived
	// would never see it arrive.
	Frames(60 * 5);
	EXPECT_NEAR(At(agent).x, 6.0f, 0.2f);
	EXPECT_NEAR(agent->GetRemainingDistance(), 2.0f, 0.2f);
}

TEST_F(NavMeshAgentTest, AStoppedAgentKeepsItsPathAndResumes)
{
	NavMeshAgent* agent = Agent({2, 2});
	ASSERT_TRUE(agent->SetDestination({8, 2}));
	Frames(30);
	agent->SetStopped(true);
	// Read straight after the stop, before another frame runs, so the exact comparison below also
	// rules out coasting.
	const Vector2 held = At(agent);
	Frames(60);
	EXPECT_EQ(At(agent), held);
	EXPECT_TRUE(agent->HasPath());
	agent->SetStopped(false);
	EXPECT_GT(WalkUntilArrived(agent, 60 * 10), 0);
	EXPECT_NEAR(At(agent).x, 8.0f, 0.01f);
}

TEST_F(NavMeshAgentTest, AgentsStandStillWhileTimeIsStopped)
{
	NavMeshAgent* agent = Agent({2, 2});
	ASSERT_TRUE(agent->SetDestination({8, 2}));
	Time::SetTimeScale(0.0f);
	Frames(60);
	EXPECT_EQ(At(agent), Vector2(2, 2));
	Time::SetTimeScale(1.0f);
	Frames(10);
	EXPECT_GT(At(agent).x, 2.0f);
}

TEST_F(NavMeshAgentTest, MoveSlidesAlongTheMeshInsteadOfLeavingIt)
{
	NavMeshAgent* agent = Agent({8, 2});
	// Unhindered, this would end at x = 13, beyond the wall. The wall's edge at 9.5 less a radius
	// of 0.5 leaves 9.0.
	agent->Move({5, 0, -0.01666f});
	EXPECT_NEAR(At(agent).x, 9.0f, 0.12f) << "held at the wall's edge less the radius";
	EXPECT_NEAR(At(agent).y, 2.0f, 1e-3f);
	// Counts from where the agent was held, not from where the last move aimed: 9 - 1 = 8 and 2 +
	// 1 = 3.
	agent->Move({-1, 1, 0});
	EXPECT_NEAR(At(agent).x, 8.0f, 0.12f);
	EXPECT_NEAR(At(agent).y, 3.0f, 1e-3f);
	agent->Move({0, -10, 0});
	EXPECT_NEAR(At(agent).y, 0.5f, 0.12f) << "and at the room's edge";
}

TEST_F(NavMeshAgentTest, WarpPutsTheAgentOnTheMeshOrRefuses)
{
	NavMeshAgent* agent = Agent({2, 2});
	ASSERT_TRUE(agent->SetDestination({8, 2}));
	EXPECT_TRUE(agent->Warp({15, 5, 0}));
	EXPECT_EQ(At(agent), Vector2(15, 5));
	EXPECT_FALSE(agent->HasPath()) << "a warp forgets the path";
	// Too far from the mesh to be moved onto it. A refused warp leaves the agent where it was,
	// while the point inside the wall below is near enough to be shifted.
	EXPECT_FALSE(agent->Warp({50, 50, 0}));
	EXPECT_EQ(At(agent), Vector2(15, 5));
	EXPECT_TRUE(agent->Warp({10, 4, 0})) << "inside the wall: the nearest point beside it";
	EXPECT_FALSE(kWall.Contains(At(agent)));
	EXPECT_FALSE(agent->SetDestination({60, 2, 0})) << "a destination far from the mesh";
}

TEST_F(NavMeshAgentTest, AnAgentMovedByItsTransformCarriesOnFromThere)
{
	NavMeshAgent* agent = Agent({2, 2});
	ASSERT_TRUE(agent->SetDestination({8, 2}));
	Frames(10);
	// Moves the agent behind its own back in mid-walk. It must take up the new place and head for
	// the old destination from there, not jump back to y = 2.
	agent->GetTransform()->SetPosition(Vector2(2, 8));
	Frames(1);
	EXPECT_NEAR(At(agent).y, 8.0f, 0.1f);
	EXPECT_GT(WalkUntilArrived(agent, 60 * 10), 0);
	EXPECT_NEAR(At(agent).x, 8.0f, 0.01f);
}

TEST_F(NavMeshAgentTest, AgentsWaitForAMeshAndKeepWalkingAcrossARebuild)
{
	NavMesh::Clear();
	NavMeshAgent* agent = Agent({2, 2});
	EXPECT_FALSE(agent->IsOnNavMesh());
	EXPECT_FALSE(agent->SetDestination({18, 2}));
	agent->Move({1, 0, 0});
	EXPECT_EQ(At(agent), Vector2(2, 2)) << "off the mesh a move does nothing";

	// Nothing is called on the agent between the build and the check: an agent made without a mesh
	// finds its place once one exists.
	ASSERT_TRUE(NavMesh::Build(Room()));
	ASSERT_TRUE(agent->IsOnNavMesh());
	ASSERT_TRUE(agent->SetDestination({18, 2}));
	Frames(120);
	// Replaces the mesh after 120 frames of walking. No destination is set again, so the agent has
	// to carry its own over to the new mesh.
	ASSERT_TRUE(NavMesh::Build(Room()));
	EXPECT_TRUE(agent->IsOnNavMesh());
	EXPECT_GT(WalkUntilArrived(agent, 60 * 30), 0);
	EXPECT_NEAR(At(agent).x, 18.0f, 0.01f);
}

TEST_F(NavMeshAgentTest, AgentsHeadingForOnePointFindItOnTheMeshAndAreasTheyHave)
{
	const Vector3 target{15, 5, 0};
	NavMeshAgent* first = Agent({2, 2});
	ASSERT_TRUE(first->SetDestination(target));
	ASSERT_GT(WalkUntilArrived(first, 60 * 30), 0);
	EXPECT_LT(Vector2::Distance(At(first), target.XY()), 0.01f);

	// The same point, now under an obstacle.
	NavMeshBuildSources blocked = Room();
	// The box covers x from 13 to 17 and y from 3 to 7 with the target in its middle, so any free
	// point is at least 2 away. The destination is still accepted and moved to the mesh beside the
	// box.
	blocked.AddBox({15, 5}, {4, 4});
	ASSERT_TRUE(NavMesh::Build(blocked));
	NavMeshAgent* second = Agent({2, 2});
	ASSERT_TRUE(second->SetDestination(target));
	ASSERT_GT(WalkUntilArrived(second, 60 * 30), 0);
	EXPECT_GT(Vector2::Distance(At(second), target.XY()), 1.5f) << "beside the obstacle";
	NavMeshAgent* third = Agent({1, 1});
	// The mask has one bit per area, so this allows area 1 alone.
	third->SetAreaMask(1 << 1);
	EXPECT_FALSE(third->SetDestination(target)) << "the mesh has none of the only area it may walk on";
}

TEST_F(NavMeshAgentTest, AChasedTargetThatKeepsMovingIsFollowed)
{
	NavMeshAgent* chaser = Agent({2, 2});
	chaser->SetSpeed(5.0f);
	Vector2 target{6, 2};
	for (int frame = 0; frame < 60 * 4; ++frame)
	{
		// Rises from 2 to 6 in about 200 frames and then rests, which leaves some 40 for the
		// chaser to close in. Setting a destination in each frame must not keep it from making
		// headway.
		target.y = std::min(target.y + 0.02f, 6.0f);
		ASSERT_TRUE(chaser->SetDestination(target));
		Frames(1);
	}
	EXPECT_LT(Vector2::Distance(At(chaser), target), 0.1f);
}

TEST_F(NavMeshAgentTest, AChaserComesUpToTheAgentItChases)
{
	NavMeshAgent* standing = Agent({3, 2});
	standing->SetRadius(0.4f);
	// A slow walker, as melee monsters are: pushed apart by the others it would stop well short.
	NavMeshAgent* chaser = Agent({8, 2});
	chaser->SetRadius(0.32f);
	chaser->SetSpeed(2.0f);
	for (int frame = 0; frame < 60 * 4; ++frame)
	{
		// The destination is the other agent's own centre, which can't be reached. The radii add
		// up to 0.72, and the bounds below allow a gap from 0.5 to 1.0 around that.
		ASSERT_TRUE(chaser->SetDestination(At(standing)));
		Frames(1);
	}
	const float gap = Vector2::Distance(At(chaser), At(standing));
	EXPECT_LT(gap, 1.0f) << "close enough for a short reach";
	EXPECT_GT(gap, 0.5f) << "but not into the other";
}

TEST_F(NavMeshAgentTest, ManyAgentsKeepApartAndOffTheWall)
{
	std::vector<NavMeshAgent*> agents;
	for (int i = 0; i < 80; ++i)
	{
		// Eight columns and ten rows, with x from 1 to 8 and y from 1 to 9.1, all left of the
		// wall. The 0.9 between rows exceeds two radii of 0.3, so nobody overlaps at the start.
		agents.push_back(Agent({1.0f + (i % 8) * 1.0f, 1.0f + (i / 8) * 0.9f}));
		agents.back()->SetRadius(0.3f);
		ASSERT_TRUE(agents.back()->IsOnNavMesh()) << i;
	}
	for (NavMeshAgent* agent : agents)
		agent->SetDestination({16, 5});
	Frames(60 * 10);
	int near = 0;
	for (NavMeshAgent* agent : agents)
	{
		EXPECT_FALSE(kWall.Contains(At(agent)));
		// Adds 1 for an agent within 4 of the target. Eighty agents can't share one point, so the
		// test counts a crowd around it instead of arrivals.
		near += Vector2::Distance(At(agent), {16, 5}) < 4.0f;
	}
	EXPECT_GT(near, 40) << "most made it round";
}

TEST_F(NavMeshAgentTest, AnAgentBackFromItsPoolHasNoPath)
{
	NavMeshAgent* agent = Agent({2, 2});
	ASSERT_TRUE(agent->SetDestination({8, 2}));
	Frames(10);
	agent->GetGameObject()->SetActive(false);
	// Moved while inactive, so on activation the agent must take its place from the transform. The
	// old destination must be gone too, or the 30 frames below would draw it away from (15, 5).
	agent->GetTransform()->SetPosition(Vector2(15, 5));
	agent->GetGameObject()->SetActive(true);
	EXPECT_TRUE(agent->IsOnNavMesh());
	EXPECT_FALSE(agent->HasPath());
	Frames(30);
	EXPECT_EQ(At(agent), Vector2(15, 5));
}
