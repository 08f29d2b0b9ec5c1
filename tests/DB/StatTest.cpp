/*
 * Pins down how a stat combines its base value with modifiers, and how modifiers compare and are
 * bundled by kind. Modifiers apply by ascending order number, whatever the order of adding, and
 * the result is rounded to four decimals. The tests go from worked values through later changes
 * and number conversions to the bundle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Korvo/DB/Stats/Stat.h"
#include "Korvo/DB/Stats/StatModifiers.h"

namespace
{
struct StatCase
{
	const char* name;
	float base;
	std::vector<StatModifier> modifiers;
	float expected;
};

Stat Make(float base, const std::vector<StatModifier>& modifiers)
{
	Stat stat(base);
	for (const auto& mod : modifiers)
		stat.Add(mod);
	return stat;
}
} // namespace

TEST(Stat, WorkedValues)
{
	using T = StatModType;
	// The first case runs 10 + 5 = 15, then times 1 + 0.1 + 0.2 = 19.5, then times 1.5 = 29.25,
	// then times 1 - 0.2 = 23.4. Neighbouring PerAdd values are summed into one factor; with an
	// Add between them they multiply separately: 10 * 2 = 20, plus 2 = 22, times 2 = 44.
	const std::vector<StatCase> cases = {
	    {"default orders",
	     10,
	     {{5, T::Add}, {0.1f, T::PerAdd}, {0.2f, T::PerAdd}, {0.5f, T::Mul}, {0.2f, T::Div}},
	     23.4f},
	    {"added in any order",
	     10,
	     {{0.2f, T::Div}, {0.5f, T::Mul}, {0.2f, T::PerAdd}, {5, T::Add}, {0.1f, T::PerAdd}},
	     23.4f},
	    {"div is a reduction", 100, {{0.3f, T::Div}}, 70},
	    {"sub", 10, {{3, T::Sub}, {1, T::Add}}, 8},
	    {"perAdd at order 150 sits between add and sub", 10, {{1, T::PerAdd, 150}, {2, T::Add}, {4, T::Sub}}, 20},
	    {"perAdds split by another kind are two factors",
	     10,
	     {{1, T::PerAdd, 100}, {2, T::Add, 101}, {1, T::PerAdd, 102}},
	     44},
	    {"no modifiers is the base, rounded", 2.00005f, {}, 2.0001f},
	    {"tie goes to the even digit (1/32)", 0.03125f, {}, 0.0312f},
	    {"tie goes to the even digit (3/32)", 0.09375f, {}, 0.0938f},
	    // Equal orders of different kinds apply in the order they were added.
	    {"equal orders keep insertion order", 10, {{5, T::Add, 100}, {0.5f, T::Mul, 100}}, 22.5f},
	    {"equal orders keep insertion order, reversed", 10, {{0.5f, T::Mul, 100}, {5, T::Add, 100}}, 20},
	};
	for (const auto& c : cases)
		EXPECT_FLOAT_EQ(Make(c.base, c.modifiers).Value(), c.expected) << c.name;
}

TEST(Stat, ChangesShowOnTheNextRead)
{
	Stat stat(10);
	EXPECT_FLOAT_EQ(stat.Value(), 10);
	// The base is written directly, with no call that could announce the change, so Value has to
	// notice it by itself.
	stat.BaseValue = 20;
	EXPECT_FLOAT_EQ(stat.Value(), 20);

	const StatModifier bonus(0.5f, StatModType::Mul, "Upgrade_1");
	stat.Add(bonus);
	stat.Add(StatModifier(5, StatModType::Add, "Ability_201"));
	// Mul was added first but has the higher order, so this is (20 + 5) * 1.5.
	EXPECT_FLOAT_EQ(stat.Value(), 37.5f);
	EXPECT_FALSE(stat.RemoveAll("nobody"));
	EXPECT_FLOAT_EQ(stat.Value(), 37.5f);
	// Removal by value takes out the one match, so the second call finds nothing and returns
	// false.
	EXPECT_TRUE(stat.Remove(bonus));
	EXPECT_FALSE(stat.Remove(bonus));
	EXPECT_FLOAT_EQ(stat.Value(), 25);
	EXPECT_TRUE(stat.RemoveAll("Ability_201"));
	EXPECT_FLOAT_EQ(stat.Value(), 20);
	stat.Add(bonus);
	stat.RemoveAll();
	EXPECT_FLOAT_EQ(stat.Value(), 20);
	EXPECT_TRUE(stat.StatModifiers().empty());
}

TEST(Stat, ConversionsTruncateAndStaySafe)
{
	EXPECT_EQ(static_cast<int>(Stat(2.9999f)), 2);
	EXPECT_EQ(static_cast<int>(Stat(-1.5f)), -1);
	// In C++ a plain cast of NaN or an out-of-range float to int is undefined, so the conversion
	// must settle these cases: 0 for NaN, the nearest int limit for the rest.
	EXPECT_EQ(static_cast<int>(Stat(std::numeric_limits<float>::quiet_NaN())), 0);
	EXPECT_EQ(static_cast<int>(Stat(std::numeric_limits<float>::infinity())), std::numeric_limits<int>::max());
	EXPECT_EQ(static_cast<int>(Stat(-1e20f)), std::numeric_limits<int>::min());
	EXPECT_EQ(Stat(23.4f).ToString(), "23.4");
	EXPECT_FLOAT_EQ(static_cast<float>(Stat(1.5f)), 1.5f);
}

TEST(StatModifier, OrderComparisonAndEquality)
{
	const StatModifier add(1, StatModType::Add);
	const StatModifier mul(1, StatModType::Mul);
	EXPECT_EQ(add.order, 100);
	EXPECT_EQ(mul.order, 400);
	EXPECT_EQ(add.CompareTo(mul), -1);
	EXPECT_EQ(StatModifier::Comparison(mul, add), 1);
	// Comparison looks at the order alone, while equality also takes in the source, as the next
	// check shows.
	EXPECT_EQ(add.CompareTo(StatModifier(9, StatModType::Sub, 100)), 0);
	EXPECT_NE(StatModifier(1, StatModType::Add, "a"), StatModifier(1, StatModType::Add, "b"));
	EXPECT_EQ(StatModifier(1, StatModType::Add, "a"), StatModifier(1, StatModType::Add, 100, "a"));
}

TEST(StatModifiers, ValidationReadingAndOrder)
{
	StatModifiers bundle;
	// With the last argument true a modifier of value 0 is dropped; without it, as for Health
	// below, it is kept.
	bundle.Add(StatsType::Damage, StatModifier(0, StatModType::Add), true);
	EXPECT_EQ(bundle.Count(), 0u);
	EXPECT_FALSE(bundle.Contains(StatsType::Damage));
	// Reading by index creates an empty list for the kind, so Contains turns true afterwards and
	// Damage appears in the loop below.
	EXPECT_TRUE(bundle[StatsType::Damage].empty());
	EXPECT_TRUE(bundle.Contains(StatsType::Damage));

	bundle.Add(StatsType::Health, StatModifier(0, StatModType::Add));
	bundle.Add(StatsType::MoveSpeed, StatModifier(1, StatModType::Mul), true);
	std::vector<StatsType> kinds;
	for (const auto& [kind, list] : bundle)
		kinds.push_back(kind);
	EXPECT_EQ(kinds, (std::vector<StatsType>{StatsType::Damage, StatsType::Health, StatsType::MoveSpeed}));
	EXPECT_EQ(bundle.Find(StatsType::Health)->size(), 1u);
	bundle.Clear();
	EXPECT_EQ(bundle.Find(StatsType::Health), nullptr);
}
