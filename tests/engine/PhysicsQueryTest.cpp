/*
 * Places colliders in a physics world and checks what rays, circle overlaps and closest-point
 * queries report, then how bodies move their transforms. Walls and units sit on separate layers so
 * that masks can tell them apart. A moved transform reaches the world at a step or at
 * Physics2D::SyncTransforms, so tests that move things call one of these before they query, while
 * enabling or disabling a collider shows at once.
 */
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "PhysicsTestHelpers.h"
#include "engine/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

using namespace Engine;
using namespace PhysicsTest;

namespace
{
// Layer indexes; LayerMask::Bit turns one into the mask that a query takes.
constexpr int kWall = 8;
constexpr int kUnit = 7;
constexpr uint32_t kWallMask = LayerMask::Bit(kWall);

class PhysicsQueryTest : public EngineTest
{
protected:
	// Frames last one fixed time step, and 50 of them make one second, as the kinematic test below
	// relies on.
	static void Step(int count = 1) { Frames(count, Time::kFixedDeltaTime); }
	// A solid box without a Rigidbody2D. The position is its centre, so a wall of width 1 at x 5
	// has its left face at 4.5.
	static GameObject* Wall(const std::string& name, Vector2 position, Vector2 size, float degrees = 0.0f)
	{
		GameObject* wall = Place(name, position, kWall);
		wall->GetTransform()->SetEulerAngles({0, 0, degrees});
		AddBox(wall, size, false);
		return wall;
	}
	static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders)
	{
		std::vector<std::string> names;
		for (const Collider2D* collider : colliders)
			names.push_back(collider->GetName());
		return names;
	}
};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what)
{
	EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
	EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}
} // namespace

TEST_F(PhysicsQueryTest, RayCastFindsTheNearestWallWithPointNormalAndDistance)
{
	// The far wall is made first, so an answer that simply took the oldest collider would fail.
	Wall("far", {8, 0}, {1, 10});
	Wall("near", {5, 0}, {1, 10});
	// The direction has length 2 on purpose: the distance is measured in world units whatever the
	// length of the direction. The hit at 4.5 of 10 gives the fraction 0.45.
	const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 10.0f, kWallMask);
	ASSERT_TRUE(hit);
	EXPECT_EQ(hit.collider->GetName(), "near");
	ExpectNear(hit.point, {4.5f, 0}, "point");
	ExpectNear(hit.normal, {-1, 0}, "normal");
	EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
	EXPECT_NEAR(hit.fraction, 0.45f, 1e-4f);
	EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 4.4f, kWallMask)) << "short of the wall";
	EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 100.0f, kWallMask)) << "the other way";
}

TEST_F(PhysicsQueryTest, RayCastReflectsOffATurnedWall)
{
	Wall("slant", {5, 0}, {1, 10}, 45.0f);
	const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 20.0f, kWallMask);
	ASSERT_TRUE(hit);
	const float half = std::sqrt(0.5f);
	// The unturned left face has the normal (-1, 0); a quarter of a half turn takes it to (-cos
	// 45, -sin 45).
	ExpectNear(hit.normal, {-half, -half}, "the left face of a wall turned 45 degrees");
}

TEST_F(PhysicsQueryTest, RayCastKeepsToTheMaskAndToTriggersWhenAsked)
{
	Wall("wall", {5, 0}, {1, 10});
	// The trigger stands in front of the wall, so whichever name comes back tells whether the
	// trigger was skipped.
	GameObject* unit = Place("unit", {2, 0}, kUnit);
	AddCircle(unit, 0.5f, true);
	const auto hitName = [](uint32_t mask = Physics2D::kDefaultRaycastLayers)
	{
		const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10.0f, mask);
		return hit ? hit.collider->GetName() : std::string("nothing");
	};
	EXPECT_EQ(hitName(), "unit");
	EXPECT_EQ(hitName(kWallMask), "wall");
	Physics2D::SetQueriesHitTriggers(false);
	EXPECT_EQ(hitName(), "wall");
	// Triggers are switched on again first, so that the last check can fail the unit by its layer
	// alone.
	Physics2D::SetQueriesHitTriggers(true);
	unit->SetLayer(LayerMask::kIgnoreRaycast);
	EXPECT_EQ(hitName(), "wall") << "the default mask leaves Ignore Raycast out";
}

TEST_F(PhysicsQueryTest, RayCastOnAFewLayersAnswersAsTheWholeTreeDoes)
{
	// Shapes on one layer, few enough to be tested one by one; with a second, crowded layer far
	// away in the mask, the same rays go through the tree and must find the same.
	constexpr int kCrowd = 9;
	// The fixed seed gives the same shapes and rays on each run with the same library, so a
	// failing ray number can be looked up again.
	std::mt19937 random(3);
	std::uniform_real_distribution<float> coordinate(-10.0f, 10.0f), size(0.2f, 2.0f), angle(0.0f, 90.0f);
	for (int i = 0; i < 40; ++i)
	{
		GameObject* shape = Place("shape " + std::to_string(i), {coordinate(random), coordinate(random)}, kWall);
		shape->GetTransform()->SetEulerAngles({0, 0, angle(random)});
		if (i % 3 == 0)
			AddCircle(shape, size(random), i % 2 == 0);
		else
			AddBox(shape, {size(random), size(random)}, i % 2 == 0);
	}
	// The crowd lies around x 1000. Rays start within 15 of the origin on each axis and are at
	// most 12 long, so they cannot reach it and it changes just the way the search is done.
	for (int i = 0; i < 80; ++i)
		AddCircle(Place("far", {coordinate(random) + 1000.0f, coordinate(random)}, kCrowd), 0.5f, true);
	Step();
	int hits = 0;
	for (int i = 0; i < 300; ++i)
	{
		// Half of the shapes are triggers, so alternating the setting sends both kinds of filter
		// down both ways.
		Physics2D::SetQueriesHitTriggers(i % 2 == 0);
		const Vector2 origin{coordinate(random) * 1.5f, coordinate(random) * 1.5f};
		// The angle runs from 0 to 90, times 4 for a full turn.
		const Vector2 direction = Vector2::Right().Rotated(angle(random) * 4.0f);
		const float distance = size(random) * 6.0f;
		const RaycastHit2D few = Physics2D::Raycast(origin, direction, distance, kWallMask);
		const RaycastHit2D all = Physics2D::Raycast(origin, direction, distance, kWallMask | LayerMask::Bit(kCrowd));
		// Results are compared exactly, not nearly: both ways must end in the same arithmetic on
		// the same shape. A differing collider stops the test, since the fields after it would
		// differ as well.
		ASSERT_EQ(few.collider, all.collider) << "ray " << i;
		EXPECT_EQ(few.point, all.point) << "ray " << i;
		EXPECT_EQ(few.normal, all.normal) << "ray " << i;
		EXPECT_EQ(few.fraction, all.fraction) << "ray " << i;
		hits += few ? 1 : 0;
	}
	EXPECT_GT(hits, 50) << "the rays cross the shapes often enough to show something";

	// Two circles in one place: the older is hit, even when it came back into the world last.
	CircleCollider2D* older = AddCircle(Place("older", {0, 30}, kWall), 1.0f, false);
	// At y 30 the pair is clear of the random shapes, whose centres stay below y 10 and whose
	// sizes are at most 2.
	AddCircle(Place("younger", {0, 30}, kWall), 1.0f, false);
	Step();
	// Taking the collider out and putting it back would make it the newest in the world, so the
	// tie has to be settled by age and not by order of insertion.
	older->SetEnabled(false);
	older->SetEnabled(true);
	Step();
	const RaycastHit2D twin = Physics2D::Raycast({-5, 30}, {1, 0}, 10.0f, kWallMask);
	ASSERT_TRUE(twin);
	EXPECT_EQ(twin.collider->GetName(), "older");
}

TEST_F(PhysicsQueryTest, DegenerateRaysHitNothing)
{
	Wall("wall", {0, 0}, {10, 10});
	// Covers x 7.5 to 8.5, so a proper ray from {6, 0} to the right meets it after 1.5. Each bad
	// ray from there therefore misses because of its one bad value and not for want of a target.
	Wall("beside", {8, 0}, {1, 1});
	const float nan = std::numeric_limits<float>::quiet_NaN();
	struct Case
	{
		Vector2 origin;
		Vector2 direction;
		float distance;
		const char* what;
	};
	// The last case starts in the big wall, which spans -5 to 5, and ends at x 4, short of its
	// edge and of the other wall.
	for (const Case& c : {Case{{6, 0}, {1, 0}, 0.0f, "zero length"}, Case{{6, 0}, {0, 0}, 5.0f, "no direction"},
	                      Case{{6, 0}, {1e-7f, 0}, 5.0f, "direction too short to have one"},
	                      Case{{6, 0}, {1, 0}, -3.0f, "negative length"}, Case{{6, 0}, {1, 0}, nan, "length NaN"},
	                      Case{{nan, 0}, {1, 0}, 5.0f, "origin NaN"}, Case{{0, 0}, {1, 0}, 4.0f, "from inside"}})
		EXPECT_FALSE(Physics2D::Raycast(c.origin, c.direction, c.distance, kWallMask)) << c.what;
	// Unlike NaN, an infinite length is a valid request.
	EXPECT_TRUE(Physics2D::Raycast({6, 0}, {1, 0}, std::numeric_limits<float>::infinity(), kWallMask));
}

TEST_F(PhysicsQueryTest, OverlapCircleListsCollidersInTheOrderTheyWereMade)
{
	// Made in one order, placed and moved so that the tree holds them in another.
	const char* names[] = {"e", "a", "d", "b", "c"};
	std::vector<GameObject*> objects;
	for (int i = 0; i < 5; ++i)
	{
		objects.push_back(Place(names[i], {static_cast<float>(10 - i), 10}, kUnit));
		AddCircle(objects.back(), 0.3f, false);
	}
	Step();
	// The factor 3 modulo 5 shuffles the places: x becomes 0, 1.2, 0.4, 1.6 and 0.8 for the
	// objects 0 to 4. The step before has already put them into the world at their first places.
	for (int i = 0; i < 5; ++i)
		objects[i]->GetTransform()->SetPosition(Vector2(static_cast<float>((i * 3) % 5) * 0.4f, 0));
	Step();
	std::vector<Collider2D*> found;
	EXPECT_EQ(Physics2D::OverlapCircle({0.8f, 0}, 3.0f, {}, found), 5);
	// The names are neither alphabetical nor sorted by place, so just the order of creation
	// matches.
	EXPECT_EQ(Names(found), (std::vector<std::string>{"e", "a", "d", "b", "c"}));
	EXPECT_EQ(Physics2D::OverlapCircle({0.8f, 0}, 3.0f, {}, found), 5) << "the list is refilled, not appended";
}

TEST_F(PhysicsQueryTest, OverlapCircleFiltersTriggersAndLayers)
{
	GameObject* enemy = Place("enemy", {1, 0}, kUnit);
	AddCircle(enemy, 0.5f, false);
	GameObject* zone = Place("zone", {-1, 0}, kUnit);
	AddCircle(zone, 0.5f, true);
	GameObject* friendUnit = Place("friend", {0, 1}, 6);
	AddCircle(friendUnit, 0.5f, false);
	Place("far", {9, 0}, kUnit)->AddComponent<CircleCollider2D>();
	std::vector<Collider2D*> found;

	Physics2D::OverlapCircle({0, 0}, 2.0f, {}, found);
	EXPECT_EQ(Names(found), (std::vector<std::string>{"enemy", "zone", "friend"}));
	ContactFilter2D solidEnemies;
	solidEnemies.useTriggers = false;
	solidEnemies.SetLayerMask(LayerMask::Bit(kUnit));
	Physics2D::OverlapCircle({0, 0}, 2.0f, solidEnemies, found);
	EXPECT_EQ(Names(found), (std::vector<std::string>{"enemy"}));
	// The circles around the origin begin 1 - 0.5 = 0.5 away, beyond 0.4.
	Physics2D::OverlapCircle({0, 0}, 0.4f, {}, found);
	EXPECT_TRUE(found.empty()) << "a circle that reaches none";
}

TEST_F(PhysicsQueryTest, QueriesSeeCollidersEnabledThisFrameAndMovesAfterTheStep)
{
	GameObject* unit = Place("unit", {0, 0});
	AddCircle(unit, 0.5f, false);
	std::vector<Collider2D*> found;
	EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, {}, found), 1) << "enabled just now";

	unit->GetTransform()->SetPosition(Vector2(5, 0));
	EXPECT_EQ(Physics2D::OverlapCircle({5, 0}, 0.1f, {}, found), 0) << "the world moves at the step";
	Physics2D::SyncTransforms();
	EXPECT_EQ(Physics2D::OverlapCircle({5, 0}, 0.1f, {}, found), 1);
	// No sync follows: disabling takes the collider out of the world at once, unlike a move.
	unit->GetComponent<CircleCollider2D>()->SetEnabled(false);
	EXPECT_EQ(Physics2D::OverlapCircle({5, 0}, 0.1f, {}, found), 0);
}

TEST_F(PhysicsQueryTest, TheWorldFollowsEveryChangeAboveAColliderAndToItsShape)
{
	// A trigger two levels down, so that each change reaches it from somewhere else.
	GameObject* top = Place("top", {0, 0});
	GameObject* middle = Place("middle", {0, 0});
	middle->GetTransform()->SetParent(top->GetTransform());
	GameObject* shot = Place("shot", {0, 0});
	shot->GetTransform()->SetParent(middle->GetTransform());
	CircleCollider2D* circle = AddCircle(shot, 0.5f, true);
	GameObject* elsewhere = Place("elsewhere", {20, 0});
	std::vector<Collider2D*> found;
	// Syncs before it looks, and wants exactly one collider within 0.1 of the point. The places
	// checked after each change lie outside the circle as it was before, so a stale position or
	// size cannot pass.
	const auto foundAt = [&](Vector2 at)
	{
		Physics2D::SyncTransforms();
		return Physics2D::OverlapCircle(at, 0.1f, {}, found) == 1;
	};
	ASSERT_TRUE(foundAt({0, 0}));
	EXPECT_TRUE(foundAt({0, 0})) << "a sync with nothing changed keeps it";

	top->GetTransform()->SetPosition(Vector2(3, 0));
	EXPECT_TRUE(foundAt({3, 0})) << "the top object moved";
	// A quarter turn sends the local (1, 0) to (0, 1), which with the top at (3, 0) gives (3, 1).
	middle->GetTransform()->SetLocalEulerAngles({0, 0, 90});
	shot->GetTransform()->SetLocalPosition({1, 0, 0});
	EXPECT_TRUE(foundAt({3, 1})) << "turned in the middle, moved at the bottom";
	top->GetTransform()->SetLocalScale({2, 2, 1});
	EXPECT_TRUE(foundAt({3, 2})) << "scaled at the top";
	// With false the local values are kept: the middle lands on (20, 0) with its turn, and the
	// doubled scale of the old parent no longer counts, so the shot is at (20, 1).
	middle->GetTransform()->SetParent(elsewhere->GetTransform(), false);
	EXPECT_TRUE(foundAt({20, 1})) << "moved under another parent";
	// The quarter turn makes (0, 2) into (-2, 0), and 20 - 2 = 18.
	circle->SetOffset({0, 2});
	EXPECT_TRUE(foundAt({18, 1})) << "its own offset, turned with the middle";
	circle->SetRadius(3.0f);
	EXPECT_TRUE(foundAt({18 - 2.9f, 1})) << "its own radius";
}

TEST_F(PhysicsQueryTest, ClosestPointAndBoundsFollowTheTransform)
{
	GameObject* ring = Place("ring", {2, 0});
	CircleCollider2D* circle = AddCircle(ring, 1.0f, true);
	circle->SetOffset({1, 0});
	ring->GetTransform()->SetLocalScale({2, 0.5f, 1});
	// Offset scaled to (2, 0), radius by the larger scale: a circle of 2 around (4, 0).
	ExpectNear(circle->ClosestPoint({10, 0}), {6, 0}, "outside");
	ExpectNear(circle->ClosestPoint({4.5f, 0.5f}), {4.5f, 0.5f}, "inside gives the point back");
	const Bounds bounds = circle->GetBounds();
	ExpectNear(bounds.center.XY(), {4, 0}, "bounds centre");
	ExpectNear(bounds.extents.XY(), {2, 2}, "bounds extents");

	GameObject* crate = Place("crate", {0, 0});
	crate->GetTransform()->SetEulerAngles({0, 0, 90});
	BoxCollider2D* box = AddBox(crate, {4, 2}, false);
	ExpectNear(box->GetBounds().extents.XY(), {1, 2}, "a box turned a quarter");
	ExpectNear(box->ClosestPoint({0, 5}), {0, 2}, "above the turned box");
	// Both coordinates lie outside the turned box, so each is clamped to its half size, 1 and 2.
	ExpectNear(box->ClosestPoint({3, 3}), {1, 2}, "a corner");
	crate->GetTransform()->SetEulerAngles({0, 0, 45});
	// The half sizes 2 and 1 both project on each axis by cos 45, so the bounds reach (2 + 1) *
	// 0.707 = 2.12.
	const float reach = 3.0f * std::sqrt(0.5f);
	ExpectNear(box->GetBounds().extents.XY(), {reach, reach}, "a box turned 45 degrees");
}

TEST_F(PhysicsQueryTest, ADynamicBodyFallsOntoAWallAndMovesItsTransform)
{
	Wall("floor", {0, -1}, {10, 1});
	GameObject* ball = Place("ball", {0, 3});
	AddCircle(ball, 0.5f, false);
	// The body comes after the collider, which must then be moved over to it.
	ball->AddComponent<Rigidbody2D>();
	Step(150);
	EXPECT_NEAR(ball->GetTransform()->GetPosition().y, 0.0f, 0.05f) << "resting on the floor's top at -0.5";
	EXPECT_NEAR(ball->GetTransform()->GetPosition().x, 0.0f, 1e-3f);

	ball->GetTransform()->SetPosition(Vector2(20, 3));
	Step();
	// Only x is compared, since gravity already pulls on y during that step.
	EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->GetPosition().x, 20.0f, 1e-4f) << "a moved transform teleports";
}

TEST_F(PhysicsQueryTest, KinematicMovePositionArrivesInOneStepAndKeepsItsVelocity)
{
	GameObject* unit = Place("unit", {0, 0});
	AddCircle(unit, 0.5f, false);
	auto* body = unit->AddComponent<Rigidbody2D>();
	body->SetBodyType(RigidbodyType2D::Kinematic);
	Step();
	body->MovePosition({1, 1});
	Step();
	ExpectNear(unit->GetTransform()->GetPosition().XY(), {1, 1}, "moved");
	body->MovePosition({1, 2});
	Step();
	ExpectNear(unit->GetTransform()->GetPosition().XY(), {1, 2}, "moved again");
	// Seven units in one step of 0.02 seconds would be a speed of 350, and the body still has to
	// arrive within the step.
	body->MovePosition({1, 9});
	Step();
	ExpectNear(unit->GetTransform()->GetPosition().XY(), {1, 9}, "a move too far for one step");
	body->MovePosition({1, 2});
	Step();
	// MovePosition must not leave behind the speed it needed, or the body would drift on in later
	// steps and spoil the end position below.
	ExpectNear(body->GetVelocity(), {0, 0}, "velocity after the move");
	body->SetVelocity({1, 0});
	Step(50);
	ExpectNear(unit->GetTransform()->GetPosition().XY(), {2, 2}, "one second at 1 per second");
}

TEST_F(PhysicsQueryTest, ChangingTheBodyTypeKeepsItsColliders)
{
	GameObject* unit = Place("unit", {0, 0});
	AddCircle(unit, 0.5f, false);
	auto* body = unit->AddComponent<Rigidbody2D>();
	// Without gravity the body stays at the origin, where the query looks.
	Physics2D::SetGravity({0, 0});
	Step();
	body->SetBodyType(RigidbodyType2D::Static);
	body->SetEnabled(false);
	body->SetEnabled(true);
	std::vector<Collider2D*> found;
	// Exactly one: the collider is neither lost nor added twice when its body is changed and
	// rebuilt.
	EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, {}, found), 1);
	Step();
	EXPECT_EQ(found[0]->GetAttachedRigidbody(), body);
}
