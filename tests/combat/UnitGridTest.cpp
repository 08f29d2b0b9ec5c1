/*
 * Checks UnitGrid::Query against a plain search that tests each unit in turn, over random capsules
 * and circles. Results are compared as ordered lists, so the grid must also return units in
 * registry order, team by team. Edge cases follow: a distant unit, NaN coordinates and a unit that
 * dies after the grid was built.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "UnitTestSupport.h"
#include "game/combat/units/UnitGrid.h"
#include "game/combat/units/UtilUnit.h"

using namespace Engine;

namespace
{
constexpr Team kTeams[] = {Team::Player1, Team::Player2, Team::Player3};

class UnitGridTest : public UnitTest
{
protected:
	/// Every valid unit of the teams whose body touches the capsule, in registry order, by testing
	/// each one.
	std::vector<UnitActor*> Touching(Vector2 from, Vector2 to, float radius, uint32_t teams)
	{
		std::vector<UnitActor*> found;
		for (Team team : kTeams)
		{
			if (!(UnitGrid::TeamBit(team) & teams))
				continue;
			for (const Ref<UnitActor>& ref : units->GetUnitGroup(team))
			{
				UnitActor* unit = ref.Get();
				if (!UtilUnit::IsValid(unit))
					continue;
				const ColliderShape2D body = unit->GetCollider2D()->GetWorldShape();
				const Vector2 segment = to - from;
				const float length = segment.SqrMagnitude();
				// Finds the segment's nearest point to the body. Despite its name, length is
				// squared. From (0, 0) to (4, 0) with a body at (6, 0), 24 / 16 = 1.5 is clamped
				// to 1, the end point. A segment of no length uses its start and avoids dividing
				// by zero.
				const float t =
				    length > 0.0f ? std::clamp(Vector2::Dot(body.center - from, segment) / length, 0.0f, 1.0f) : 0.0f;
				const float reach = radius + body.radius;
				// Bodies that just touch count as found.
				if ((from + segment * t - body.center).SqrMagnitude() <= reach * reach)
					found.push_back(unit);
			}
		}
		return found;
	}
};
} // namespace

TEST_F(UnitGridTest, QueriesFindWhatTestingEveryUnitFinds)
{
	// A fixed seed, so a failing query number can be run again.
	std::mt19937 random(11);
	std::uniform_real_distribution<float> coordinate(-15.0f, 15.0f), radius(0.0f, 3.0f);
	std::vector<UnitActor*> spawned;
	for (int i = 0; i < 80; ++i)
		spawned.push_back(Spawn(i % 4 == 0 ? "Unit_1" : "Unit_101", i % 4 == 0 ? Team::Player1 : Team::Player2,
		                        {coordinate(random), coordinate(random), 0}));
	// Far apart, as a unit thrown out of the room would be: the cells widen, the answers stay.
	spawned.push_back(Spawn("Unit_101", Team::Player2, {5000, -3000, 0}));
	spawned[3]->SetCurrentHp(0); // out of the fight
	// Makes the first query build from the units as they now stand.
	UnitGrid::Invalidate();
	for (int i = 0; i < 400; ++i)
	{
		const Vector2 from{coordinate(random), coordinate(random)};
		// Every third query is a circle, the rest short capsules.
		const Vector2 to = i % 3 == 0 ? from : from + Vector2(coordinate(random), coordinate(random)) * 0.2f;
		const float reach = radius(random);
		const uint32_t teams = i % 2 ? UnitGrid::TeamBit(Team::Player2) : UnitGrid::OtherTeams(Team::Player3);
		std::vector<UnitActor*> found;
		UnitGrid::Query(from, to, reach, teams, found);
		ASSERT_EQ(found, Touching(from, to, reach, teams)) << "query " << i;
	}
	std::vector<UnitActor*> found;
	UnitGrid::Query({4999, -3000}, {4999, -3000}, 1.0f, UnitGrid::TeamBit(Team::Player2), found);
	EXPECT_EQ(found, std::vector<UnitActor*>{spawned.back()}) << "the far unit";
	const float nan = std::numeric_limits<float>::quiet_NaN();
	// The list still holds the far unit, so an empty result also shows that Query replaces old
	// contents.
	UnitGrid::Query({nan, 0}, {0, nan}, 1.0f, ~0u, found);
	EXPECT_TRUE(found.empty()) << "a query at no place finds nothing";
	const Vector2 body = spawned[0]->GetCollider2D()->GetWorldShape().center;
	const auto finds = [&](const UnitActor* unit)
	{
		UnitGrid::Query(body, body, 0.0f, ~0u, found);
		return std::find(found.begin(), found.end(), unit) != found.end();
	};
	EXPECT_TRUE(finds(spawned[0]));
	// No Invalidate follows, so validity has to be checked at query time.
	spawned[0]->SetCurrentHp(0);
	EXPECT_FALSE(finds(spawned[0])) << "a unit that fell since the picture was taken is left out";
}
