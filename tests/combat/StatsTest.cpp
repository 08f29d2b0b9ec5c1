/*
 * Checks how Stats works out a value from a base value and modifiers tagged with a source, and how
 * UnitActor passes changes on to its HP and its agent's speed. The StatsTest cases work on bare
 * Stats objects or on the static HP calculation. The UnitStatsTest cases build a whole unit, then
 * add and remove bundles through it, so that the recalculation runs as well.
 */
#include <limits>

#include "Korvo/DB/Table.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "game/combat/units/Stats.h"
#include "game/combat/units/UnitActor.h"

using namespace Engine;

namespace
{
// Every modifier in the bundle carries the same source, which is what lets a later removal by that
// name take the whole bundle out.
StatModifiers Bundle(std::initializer_list<std::tuple<StatsType, float, StatModType>> mods, const char* source)
{
	StatModifiers bundle;
	for (const auto& [kind, value, type] : mods)
		bundle.Add(kind, StatModifier(value, type, source));
	return bundle;
}

class UnitStatsTest : public EngineTest
{
protected:
	UnitActor* MakeUnit(float health, int hp)
	{
		GameObject* object = GameObject::Create("Unit");
		// The agent is on the object before the unit is added, and the move speed test reads its
		// speed through the unit.
		object->AddComponent<NavMeshAgent>();
		UnitActor* unit = object->AddComponent<UnitActor>();
		unit->stats.Init(
		    Bundle({{StatsType::Health, health, StatModType::Add}, {StatsType::MoveSpeed, 3, StatModType::Add}},
		           "Stats_Test"));
		// Set after Init, when Health already has its base value.
		unit->SetCurrentHp(hp);
		return unit;
	}
};
} // namespace

TEST(StatsTest, InitTakesTheFirstModifierOfEachKindAsItsBaseValue)
{
	Stats stats;
	// Two leftovers from before Init: Damage appears in the row and is replaced, Pierce does not
	// and stays.
	stats.Damage().Add(StatModifier(5.0f, StatModType::Add, "Buff"));
	stats.Pierce().BaseValue = 2.0f;

	StatModifiers row;
	// Typed Mul on purpose: its 120 still becomes the base. Applying the second modifier too would
	// not leave 120.
	row.Add(StatsType::Health, StatModifier(120.0f, StatModType::Mul, "Stats_X"));
	row.Add(StatsType::Health, StatModifier(0.5f, StatModType::Mul, "Stats_X"));
	row.Add(StatsType::Damage, StatModifier(10.0f, StatModType::Add, "Stats_X"));
	stats.Init(row);

	EXPECT_FLOAT_EQ(stats.Health(), 120.0f) << "only the first modifier's value counts, whatever its type";
	EXPECT_FLOAT_EQ(stats.Damage(), 10.0f) << "earlier modifiers are dropped";
	EXPECT_TRUE(stats.Damage().StatModifiers().empty());
	EXPECT_FLOAT_EQ(stats.Pierce(), 2.0f) << "a kind the row lacks keeps its earlier base value";
	EXPECT_EQ(&stats[StatsType::HitRecovery], &stats.HitRecovery());
}

TEST(StatsTest, TheHeroRowGivesItsBaseValues)
{
	const auto* row = Korvo::Table::Table::Stats::GetData("Stats_1");
	ASSERT_NE(row, nullptr);
	ASSERT_NE(row->Modifiers(), nullptr);
	Stats stats;
	stats.Init(*row->Modifiers());
	// Compared with the row's own columns rather than fixed numbers, so rebalancing the table does
	// not break the test.
	EXPECT_EQ(static_cast<int>(stats.Health()), row->healthFlat());
	EXPECT_EQ(static_cast<int>(stats.Damage()), row->damageFlat());
	EXPECT_FLOAT_EQ(stats.MoveSpeed(), row->moveSpeed());
}

TEST(StatsTest, BundlesAreAddedAndRemovedBySource)
{
	Stats stats;
	stats.Init(Bundle({{StatsType::Damage, 10, StatModType::Add}}, "Stats_1"));
	const StatModifiers rage =
	    Bundle({{StatsType::Damage, 0.5f, StatModType::Mul}, {StatsType::MoveSpeed, 1, StatModType::Add}}, "Rage");
	stats.Add(rage);
	stats.Add(Bundle({{StatsType::Damage, 2, StatModType::Add}}, "Ring"));
	// Additions come before multipliers, whatever the order of adding: (10 + 2) × 1.5 = 18, where
	// applying them in turn would give 10 × 1.5 + 2 = 17.
	EXPECT_FLOAT_EQ(stats.Damage(), 18.0f);
	EXPECT_FLOAT_EQ(stats.MoveSpeed(), 1.0f);

	stats.RemoveAll("Nobody");
	EXPECT_FLOAT_EQ(stats.Damage(), 18.0f) << "a source nothing carries changes nothing";
	stats.RemoveAll("Rage");
	EXPECT_FLOAT_EQ(stats.Damage(), 12.0f);
	EXPECT_FLOAT_EQ(stats.MoveSpeed(), 0.0f);
	// Without a source it drops every modifier, here the Ring's +2, and leaves the base of 10.
	stats.RemoveAll();
	EXPECT_FLOAT_EQ(stats.Damage(), 10.0f);
}

TEST(StatsTest, HpKeepsItsFractionOfHealth)
{
	// The result is hp / oldHealth × newHealth, cut to an int. For 1 of 3 with a new Health of 2
	// that is 0.67, which would cut to 0 and is raised to 1. The last row exceeds the int range,
	// where a plain cast would be undefined.
	struct Case
	{
		int hp;
		float oldHealth, newHealth;
		int expected;
		const char* why;
	} cases[] = {
	    {50, 100, 150, 75, "the same fraction"},
	    {75, 150, 100, 50, "and back"},
	    {1, 3, 4, 1, "truncated toward zero: 1.33 gives 1"},
	    {1, 3, 2, 1, "a living unit keeps 1 HP rather than being left at 0 without dying"},
	    {0, 100, 200, 0, "a dead unit stays dead"},
	    {40, 0, 100, 40, "no old Health, no fraction: HP stays"},
	    {10, 10, std::numeric_limits<float>::max(), std::numeric_limits<int>::max(), "saturates"},
	};
	for (const Case& c : cases)
		EXPECT_EQ(UnitActor::HpAtSameFraction(c.hp, c.oldHealth, c.newHealth), c.expected) << c.why;
}

TEST_F(UnitStatsTest, AddingAndRemovingABundleKeepsTheHpFraction)
{
	UnitActor* unit = MakeUnit(100, 50);
	// Health goes from 100 to 150, so 50 HP becomes 75. Half is kept exactly both ways, so
	// truncation does not disturb the round trip.
	unit->AddStatsModifier(Bundle({{StatsType::Health, 50, StatModType::Add}}, "Upgrade_3"));
	EXPECT_EQ(unit->CurrentHp(), 75);
	unit->RemoveStatsModifier("Upgrade_3");
	EXPECT_EQ(unit->CurrentHp(), 50);

	UnitActor* frail = MakeUnit(3, 1);
	frail->AddStatsModifier(Bundle({{StatsType::Health, 1, StatModType::Sub}}, "Curse"));
	EXPECT_EQ(frail->CurrentHp(), 1) << "1 of 3 HP with Health 2 must not become 0";
}

TEST_F(UnitStatsTest, AMoveSpeedBundleReachesTheAgentAndLeavesHpAlone)
{
	UnitActor* unit = MakeUnit(100, 60);
	unit->AddStatsModifier(Bundle({{StatsType::MoveSpeed, 0.5f, StatModType::Mul}}, "Boots"));
	EXPECT_EQ(unit->CurrentHp(), 60);
	ASSERT_NE(unit->GetNavMeshAgent(), nullptr);
	// A Mul of 0.5 adds half: 3 × 1.5 = 4.5. Health is unchanged, so the HP stays at 60.
	EXPECT_FLOAT_EQ(unit->GetNavMeshAgent()->GetSpeed(), 4.5f);

	unit->UpdateStatsEffect(true);
	EXPECT_EQ(unit->CurrentHp(), 100) << "a full recovery sets HP to Health";
}
