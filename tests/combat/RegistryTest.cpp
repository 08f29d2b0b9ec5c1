/*
 * Checks the k-d tree that answers nearest-item queries, first alone with plain points and then
 * through the unit registry that units and location triggers go through. The tree works on a
 * stored picture of the positions: items may move freely, but a search sees the move after an
 * update. Many tree tests compare its answers with a plain scan or with distances small enough to
 * work out by hand. The registry tests spawn real units and check that lookups, counts, nearest
 * enemies and wake-up groups stay in step as units die, are parked or are set up again.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "UnitTestSupport.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/KdTree.h"
#include "game/combat/units/LocationTriggerBase.h"
#include "game/combat/units/MonsterActor.h"
#include "game/combat/units/UtilUnit.h"

using namespace Engine;

namespace
{
/// A point with a name, for the tree alone.
struct Point
{
	int id;
	Vector3 at;
	// Compares the id alone, so a point at NaN still equals itself (NaN == NaN is false) and a
	// copy can be used to remove the original.
	bool operator==(const Point& other) const { return id == other.id; }
};
struct PointPosition
{
	Vector3 operator()(const Point& point) const { return point.at; }
};
using PointTree = KdTree<Point, PointPosition>;
/// An item whose position is read from a list the test moves, as units move between frames.
struct Live
{
	// Serves as the index into the list too, so item n must be at place n there.
	int id;
	bool operator==(const Live&) const = default;
};
struct LivePosition
{
	// Points to the vector itself and not to its elements, so the list may grow and reallocate
	// while a tree uses it. The vector must outlive the tree.
	const std::vector<Point>* points;
	Vector3 operator()(const Live& item) const { return (*points)[static_cast<size_t>(item.id)].at; }
};
using LiveTree = KdTree<Live, LivePosition>;

/// The nearest by a plain scan; the first of equals wins.
int Nearest(const std::vector<Point>& points, Vector3 to, bool just2D)
{
	int best = -1;
	float bestDistance = std::numeric_limits<float>::infinity();
	for (const Point& point : points)
	{
		Vector3 d = point.at - to;
		if (just2D)
			d.y = 0.0f;
		if (d.SqrMagnitude() < bestDistance)
		{
			bestDistance = d.SqrMagnitude();
			best = point.id;
		}
	}
	return best;
}

// Counts how often the registry disables it, and builds its location name from the object's name,
// so that a test can recognise it in the log.
class TestTrigger : public LocationTriggerBase
{
public:
	void DisableTrigger() override { ++disabled; }
	std::string LocationName() const override { return "Location_" + GetGameObject()->GetName(); }
	int disabled = 0;
};

class RegistryTest : public UnitTest
{
protected:
	TestTrigger* Trigger(const char* name) { return GameObject::Create(name)->AddComponent<TestTrigger>(); }
};
} // namespace

TEST(KdTreeTest, FindsWhatAScanFinds)
{
	// A fixed seed gives the same points on every run, so a failure can be repeated.
	std::mt19937 random(7);
	std::uniform_real_distribution<float> coordinate(-50.0f, 50.0f);
	for (bool just2D : {false, true})
		for (int count : {1, 2, 3, 17, 200, 1000})
		{
			std::vector<Point> points;
			PointTree tree(just2D);
			for (int i = 0; i < count; ++i)
			{
				// Grid-snapped, so that ties and points on split planes are common.
				Vector3 at{std::round(coordinate(random)), std::round(coordinate(random)),
				           i % 4 == 0 ? std::round(coordinate(random) * 0.1f) : 0.0f};
				// A 2D tree ignores y. The swap puts the wide coordinate on z, where it counts,
				// and the small depth on y, where it must make no difference.
				if (just2D)
					std::swap(at.y, at.z);
				points.push_back({i, at});
				tree.Add(points.back());
			}
			for (int query = 0; query < 200; ++query)
			{
				// Queries are not snapped to the grid, so ties come mainly from points that share
				// a place. There the scan picks the lowest id, and the tree must agree.
				const Vector3 to{coordinate(random), coordinate(random), coordinate(random) * 0.1f};
				const Point* found = tree.FindClosest(to);
				ASSERT_NE(found, nullptr);
				ASSERT_EQ(found->id, Nearest(points, to, just2D)) << count << " points, 2D " << just2D;
			}
		}
}

// Ids 0 and 1 are both 5 away from the origin, on opposite sides. The loop adds 31 pairs much
// farther out, for 64 points in all, so that the tree has to split.
TEST(KdTreeTest, EqualDistancesGoToTheFirstAdded)
{
	PointTree tree;
	tree.Add({0, {-5, 0, 0}});
	tree.Add({1, {5, 0, 0}});
	for (int i = 0; i < 31; ++i)
	{
		tree.Add({2 + 2 * i, {-100.0f - static_cast<float>(i), 0, 0}});
		tree.Add({3 + 2 * i, {100.0f + static_cast<float>(i), 0, 0}});
	}
	// The halves split between the two, and from (0, 0) the search looks at the later one's
	// half first: the earlier one still wins the tie.
	EXPECT_EQ(tree.FindClosest({0, 0, 0})->id, 0);
	std::vector<int> order;
	// FindClose gives the items in the order in which the search looked at them, which shows the
	// path taken: id 1 is met first, yet id 0 has to win.
	for (const Point& point : tree.FindClose({0, 0, 0}))
		order.push_back(point.id);
	const auto at = [&](int id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
	EXPECT_LT(at(1), at(0));
	EXPECT_LT(order.size(), 64u) << "the far ends were never looked at";
}

TEST(KdTreeTest, EdgeCasesOfTheSearch)
{
	PointTree tree;
	EXPECT_EQ(tree.FindClosest({1, 1, 1}), nullptr) << "empty";
	tree.Add({0, {5, 5, 0}});
	EXPECT_EQ(tree.FindClosest({-100, 3, 9})->id, 0) << "one node is found anywhere";
	// A running average that starts at 0 and gives each new search a weight of 1/100: 0 × 0.99 + 1
	// × 0.01 = 0.01. The search of the empty tree before it looked at no node and left it at 0.
	EXPECT_FLOAT_EQ(tree.AverageSearchLength, 0.01f) << "one node looked at, weight 1/100";
	EXPECT_EQ(tree.FindClose({0, 0, 0}).size(), 1u);

	const float nan = std::numeric_limits<float>::quiet_NaN();
	EXPECT_EQ(tree.FindClosest({nan, 0, 0}), nullptr) << "a query that is not a place finds nothing";
	// An item at NaN may be in the tree, but no search returns it. It must also not spoil the
	// bounds for the items beside it.
	tree.Add({1, {nan, nan, nan}});
	// The square of 1e30 is beyond the range of a float, so from the origin this point's squared
	// distance is infinite. Once id 0 is removed, it must still be found instead of nothing.
	tree.Add({2, {1e30f, 1e30f, 0}});
	EXPECT_EQ(tree.FindClosest({0, 0, 0})->id, 0);
	EXPECT_EQ(tree.FindClosest({1e30f, 1e30f, 0})->id, 2) << "very far is still somewhere";
	tree.RemoveAll([](const Point& point) { return point.id == 0; });
	EXPECT_EQ(tree.FindClosest({0, 0, 0})->id, 2) << "an infinite distance still beats none";
}

// The tree is also a list in the order of adding. Taking out 2, 5 and 7 in three different ways
// leaves 0, 1, 3, 4, 6, so index 2 now holds id 3 and index 5 is past the end.
TEST(KdTreeTest, TheInsertionOrderSurvivesRemovalsAndRebuilds)
{
	std::vector<Point> points;
	for (int i = 0; i < 8; ++i)
		points.push_back({i, {static_cast<float>(i), static_cast<float>(8 - i), 0}});
	PointTree tree;
	tree.AddAll(points);
	tree.RemoveAt(2);
	tree.Remove(points[5]);
	tree.RemoveAll([](const Point& point) { return point.id == 7; });
	std::vector<int> order;
	for (const Point& point : tree)
		order.push_back(point.id);
	EXPECT_EQ(order, (std::vector<int>{0, 1, 3, 4, 6}));
	EXPECT_EQ(tree[2].id, 3);
	EXPECT_THROW(tree[5], std::out_of_range);
	EXPECT_EQ(tree.CountAll([](const Point& point) { return point.id % 2 == 0; }), 3);
	EXPECT_EQ(tree.Find([](const Point& point) { return point.id > 2; })->id, 3);
	EXPECT_EQ(tree.FindAll([](const Point& point) { return point.id > 2; }).Count(), 3);
	// Point 6 lies at (6, 2), so a search after the removals has to hit it exactly.
	EXPECT_EQ(tree.FindClosest({6, 2, 0})->id, 6);
	tree.Clear();
	EXPECT_EQ(tree.Count(), 0);
	EXPECT_EQ(tree.FindClosest({0, 0, 0}), nullptr);
}

// Item 1 is added at x = 10 and then moved to x = 1 without telling the tree. Seen from x = 2,
// item 0 is 2 away and item 1 still 8 away in the old picture; after the update item 1 is 1 away
// and wins.
TEST(KdTreeTest, ASearchSeesThePositionsOfTheLastRebuild)
{
	std::vector<Vector3> places{{0, 0, 0}, {10, 0, 0}};
	struct Moving
	{
		int index;
		bool operator==(const Moving&) const = default;
	};
	struct MovingPosition
	{
		std::vector<Vector3>* places;
		Vector3 operator()(const Moving& item) const { return (*places)[static_cast<size_t>(item.index)]; }
	};
	KdTree<Moving, MovingPosition> tree(false, MovingPosition{&places});
	tree.Add({0});
	tree.Add({1});
	places[1] = {1, 0, 0};
	EXPECT_EQ(tree.FindClosest({2, 0, 0})->index, 0) << "one consistent picture until the rebuild";
	tree.UpdatePositions();
	EXPECT_EQ(tree.FindClosest({2, 0, 0})->index, 1);
}

TEST(KdTreeTest, MovingItemsAreFoundWhereTheyAreAfterEveryUpdate)
{
	// Frame after frame the items wander (some far, some out of the picture and back) while
	// the tree only moves its bounds between builds; every search must still find what a scan
	// of the same picture finds.
	std::mt19937 random(11);
	std::uniform_real_distribution<float> step(-1.5f, 1.5f);
	std::uniform_real_distribution<float> coordinate(-30.0f, 30.0f);
	const float nan = std::numeric_limits<float>::quiet_NaN();
	std::vector<Point> points;
	for (int i = 0; i < 300; ++i)
		points.push_back({i, {coordinate(random), coordinate(random), 0}});
	LiveTree tree(false, LivePosition{&points});
	for (const Point& point : points)
		tree.Add({point.id});
	for (int frame = 0; frame < 100; ++frame)
	{
		for (Point& point : points)
			point.at += Vector3{step(random), step(random), 0};
		// In frames 7, 27, 47 and so on, the point with the frame's number loses its place. Adding
		// steps to NaN leaves it NaN, so it stays lost until the next condition puts it back at
		// the origin 10 frames later.
		if (frame % 20 == 7)
			points[static_cast<size_t>(frame)].at = {nan, nan, nan};
		if (frame % 20 == 17)
			points[static_cast<size_t>(frame - 10)].at = {0, 0, 0};
		// One point far outside stretches the bounds of whatever part of the tree holds it. That
		// may slow a search down but must not change its answer.
		if (frame % 40 == 25)
			points[3].at = {500, 500, 0};
		// Comes after all moves of the frame and before the queries, so that the tree and the scan
		// look at the same positions.
		tree.UpdatePositions();
		std::vector<Point> placed;
		for (const Point& point : points)
			if (!std::isnan(point.at.x))
				placed.push_back(point);
		for (int query = 0; query < 20; ++query)
		{
			const Vector3 to{coordinate(random), coordinate(random), 0};
			ASSERT_EQ(tree.FindClosest(to)->id, Nearest(placed, to, false)) << "frame " << frame;
		}
	}
}

// After the third update the even items stand at y = 3 and the odd ones at y = -3. From (11, 3)
// item 10 is then 1 away and item 11 is 6 away. Item 12 is just as near as 10 but was added later.
TEST(KdTreeTest, AnItemAddedAfterMovesKeepsTheOthersWhereTheyWereLastTaken)
{
	// Between builds the positions go straight into the leaves; an item added then must not
	// bring back the positions of the last build.
	std::vector<Point> points;
	for (int i = 0; i < 40; ++i)
		points.push_back({i, {static_cast<float>(i), 0, 0}});
	LiveTree tree(false, LivePosition{&points});
	for (const Point& point : points)
		tree.Add({point.id});
	ASSERT_EQ(tree.FindClosest({11, 3, 0})->id, 11);
	for (int frame = 1; frame <= 3; ++frame)
	{
		for (Point& point : points)
			point.at.y = static_cast<float>(point.id % 2 == 0 ? frame : -frame);
		tree.UpdatePositions();
	}
	// The list goes back to y = 0 without an update. If adding item 40 read the list again, or
	// brought back the first positions, item 11 would be the nearest at a distance of 3, as in the
	// check above.
	for (Point& point : points)
		point.at.y = 0;
	points.push_back({40, {50, 50, 0}});
	tree.Add({40});
	EXPECT_EQ(tree.FindClosest({11, 3, 0})->id, 10) << "as the last update saw them";
	EXPECT_EQ(tree.FindClosest({50, 49, 0})->id, 40);
}

// The argument is a rate in updates per second, not an interval: 10 means that at least 0.1 s must
// lie between two updates.
TEST(KdTreeTest, ARateLimitedUpdateWaitsForItsTime)
{
	std::vector<Vector3> places{{0, 0, 0}, {10, 0, 0}};
	struct Moving
	{
		int index;
		bool operator==(const Moving&) const = default;
	};
	struct MovingPosition
	{
		std::vector<Vector3>* places;
		Vector3 operator()(const Moving& item) const { return (*places)[static_cast<size_t>(item.index)]; }
	};
	// This test has no fixture, so it stops the application and resets the clock itself. The check
	// for an update at time 0 depends on that.
	Application::Instance().Shutdown();
	Time::Reset();
	KdTree<Moving, MovingPosition> tree(false, MovingPosition{&places});
	// -1 means that no update has happened yet; a time of 0 is a real update.
	EXPECT_EQ(tree.LastUpdate(), -1.0f);
	tree.Add({0});
	tree.Add({1});
	places[1] = {1, 0, 0};
	tree.UpdatePositions(10.0f);
	EXPECT_EQ(tree.LastUpdate(), 0.0f) << "the first one always takes the positions";
	EXPECT_EQ(tree.FindClosest({2, 0, 0})->index, 1);
	places[1] = {10, 0, 0};
	Application::Instance().RunFrame(Application::kHeadlessFrameTime);
	tree.UpdatePositions(10.0f);
	EXPECT_EQ(tree.FindClosest({2, 0, 0})->index, 1) << "a 60th of a second is less than a 10th";
	// With the frame before, 7 frames or about 0.117 s have passed since the last update. Six
	// would be 0.1 s, right on the limit, where rounding could decide.
	for (int frame = 0; frame < 6; ++frame)
		Application::Instance().RunFrame(Application::kHeadlessFrameTime);
	// Item 1 has been back at x = 10 since before the refused update. Now that is seen, and item 0
	// is the nearer one from x = 2, at 2 against 8.
	tree.UpdatePositions(10.0f);
	EXPECT_EQ(tree.FindClosest({2, 0, 0})->index, 0);
	Application::Instance().Shutdown();
}

TEST_F(RegistryTest, UnitsAreFoundByObjectTagAndTeam)
{
	UnitActor* hero = Spawn("Unit_1", Team::Player1, {0, 0, 0});
	UnitActor* near = Spawn("Unit_101", Team::Player2, {2, 0, 0});
	UnitActor* far = Spawn("Unit_102", Team::Player2, {6, 0, 0});
	units->SetTagAs("Player", hero);
	EXPECT_EQ(units->Player(), hero);
	EXPECT_EQ(units->FindUnitWith("Player"), hero);
	EXPECT_EQ(units->FindUnitWith("Nobody"), nullptr);

	UnitActor* found = nullptr;
	EXPECT_TRUE(units->FindUnit(near->GetGameObject(), found));
	EXPECT_EQ(found, near);
	EXPECT_TRUE(units->FindUnit(near->GetCollider2D(), found)) << "what a collision handler has";
	// A failed lookup sets the result to null, so a unit found earlier doesn't stay in the
	// variable.
	EXPECT_FALSE(units->FindUnit(GameObject::Create("Rock"), found));
	EXPECT_EQ(found, nullptr);
	EXPECT_EQ(units->GetUnitCount(Team::Player1), 1);
	EXPECT_EQ(units->GetUnitCount(Team::Player2), 2);
	EXPECT_EQ(units->GetUnitCount(Team::Player3), 0);

	EXPECT_EQ(hero->GetNearEnemy(), near);
	// Moves the nearer slime from 2 to 9, behind the other at 6. The hero's answer changes only
	// with the next frame, so code that moves a unit and asks again in the same frame gets the old
	// order.
	near->GetTransform()->SetPosition({9, 0, 0});
	EXPECT_EQ(hero->GetNearEnemy(), near) << "one picture of a team a frame";
	Frames(1);
	EXPECT_EQ(hero->GetNearEnemy(), far) << "positions are taken anew in the next frame";
	EXPECT_EQ(near->GetNearEnemy(), hero);

	UnitActor* enemy = nullptr;
	EXPECT_TRUE(UtilUnit::IsEnemy(hero, far->GetGameObject(), enemy));
	EXPECT_EQ(enemy, far);
	EXPECT_FALSE(UtilUnit::IsEnemy(near, far->GetGameObject(), enemy)) << "same team";
}

// Asking for a team that has no units is allowed and gives an empty group, not a failure. That
// lets a search for the nearest enemy return null without a special case.
TEST_F(RegistryTest, NoEnemyLeavesAnEmptyTreeForTheEnemyTeam)
{
	UnitActor* hero = Spawn("Unit_1", Team::Player1, {0, 0, 0});
	EXPECT_EQ(hero->GetNearEnemy(), nullptr);
	EXPECT_EQ(units->GetUnitCount(Team::Player2), 0);
	EXPECT_EQ(units->GetUnitGroup(Team::Player2).Count(), 0);
}

TEST_F(RegistryTest, AUnitLeavesAtItsFinalDeathOrWhenParkedAlive)
{
	UnitActor* hero = Spawn("Unit_1", Team::Player1, {0, 0, 0});
	UnitActor* a = Spawn("Unit_101", Team::Player2, {2, 0, 0});
	UnitActor* b = Spawn("Unit_101", Team::Player2, {4, 0, 0});
	// The damage is far above the slime's health. The unit is out of both the team count and the
	// lookup by object at once, without a frame in between.
	a->TakeDamage(hero, 1000, false, false, false);
	EXPECT_EQ(units->GetUnitCount(Team::Player2), 1);
	UnitActor* found = nullptr;
	EXPECT_FALSE(units->FindUnit(a->GetGameObject(), found));

	b->GetGameObject()->SetActive(false);
	EXPECT_EQ(units->GetUnitCount(Team::Player2), 0) << "a parked unit is no target";
	EXPECT_EQ(hero->GetNearEnemy(), nullptr);
	b->GetGameObject()->SetActive(true);
	// A reused object enters the registry again through Init. The second call, with another unit
	// key, must replace the entry and not add to it; otherwise the team would count 2.
	b->Init("Unit_101", 1, Team::Player2);
	b->Init("Unit_102", 1, Team::Player2);
	EXPECT_EQ(units->GetUnitCount(Team::Player2), 1) << "set up twice, registered once";

	units->RemoveAll(Team::Player2);
	EXPECT_EQ(units->GetUnitCount(Team::Player2), 0);
	// Clearing a team has to clear the lookup by object as well, or a collision could still find a
	// unit that its team no longer has.
	EXPECT_FALSE(units->FindUnit(b->GetGameObject(), found));
}

// A binding links both ways, from the trigger to its units and from a unit to its trigger. Waking
// one member goes through its trigger to the whole group and disables that trigger once, however
// many units it holds.
TEST_F(RegistryTest, AGroupWakesTogetherByItsTrigger)
{
	MonsterActor* a = Spawn<MonsterActor>("Unit_101", Team::Player2, {2, 0, 0});
	MonsterActor* b = Spawn<MonsterActor>("Unit_102", Team::Player2, {4, 0, 0});
	MonsterActor* loner = Spawn<MonsterActor>("Unit_101", Team::Player2, {8, 0, 0});
	TestTrigger* trigger = Trigger("Cave");
	units->BindTrigger(trigger, a);
	units->BindTrigger(trigger, b);
	EXPECT_EQ(units->GetTrigger(a), trigger);
	ASSERT_NE(units->GetUnits(trigger), nullptr);
	EXPECT_EQ(units->GetUnits(trigger)->size(), 2u);

	LogCapture capture;
	// A unit can be bound to one trigger at a time. A second binding is refused with a log entry
	// that names the trigger which was turned down.
	units->BindTrigger(Trigger("Other"), a);
	EXPECT_TRUE(capture.Contains("Add the equal unit in following trigger: Location_Other"));
	EXPECT_EQ(units->GetTrigger(a), trigger) << "the first binding stays";

	units->WakeUp(b);
	EXPECT_FALSE(a->isSleep);
	EXPECT_FALSE(b->isSleep);
	EXPECT_TRUE(loner->isSleep);
	EXPECT_EQ(trigger->disabled, 1);

	TestTrigger* empty = Trigger("Empty");
	EXPECT_EQ(units->GetUnits(empty), nullptr);
	units->WakeUp(empty);
	EXPECT_EQ(empty->disabled, 0) << "a trigger with no group is not disabled";
	units->WakeUp(loner);
	EXPECT_TRUE(loner->isSleep) << "an unbound unit has no group";

	// Forgets both directions of the links, so neither the unit nor the trigger leads to the other
	// any more.
	units->CleanLocationUp();
	EXPECT_EQ(units->GetTrigger(a), nullptr);
	EXPECT_EQ(units->GetUnits(trigger), nullptr);
}

// Pooled objects come back as new units, so a binding belongs to one life of the object and not to
// the object itself. Init starts the next life, after which the same monster can be bound without
// the duplicate message.
TEST_F(RegistryTest, AnObjectSetUpAgainIsANewLifeForTheTriggers)
{
	MonsterActor* slime = Spawn<MonsterActor>("Unit_101", Team::Player2, {2, 0, 0});
	TestTrigger* first = Trigger("First");
	units->BindTrigger(first, slime);
	slime->Init("Unit_101", 1, Team::Player2);
	TestTrigger* second = Trigger("Second");
	LogCapture capture;
	units->BindTrigger(second, slime);
	EXPECT_FALSE(capture.Contains("Add the equal unit")) << "a new life binds anew";
	EXPECT_EQ(units->GetTrigger(slime), second);

	// The first trigger's group still dates from the earlier life. Waking it must not reach the
	// monster that now waits for the second trigger.
	units->WakeUp(first);
	EXPECT_TRUE(slime->isSleep) << "the old group does not wake the object's new life";
	units->WakeUp(second);
	EXPECT_FALSE(slime->isSleep);
}
