#pragma once

#include <string_view>

#include "Korvo/DB/Stats/StatModifiers.h"
#include "Korvo/DB/TableUpgradeData.h"

/// The permanent upgrades bought with gold: "Upgrade_1" (damage), "Upgrade_2" (attack interval)
/// and "Upgrade_3" (health). Their levels are device preferences, their values and prices rows of
/// the Upgrade table. A level reads within 0 .. the row's `maxLevel` (a `maxLevel` of 0 or less
/// sets no limit), so a damaged preference or a lowered limit never pushes a stat past the table.
class UtilUpgrade
{
public:
	/// The three upgrade keys, in the order the popup lists and unlocks them.
	static constexpr std::string_view kKeys[] = {"Upgrade_1", "Upgrade_2", "Upgrade_3"};

	/// The row's level preference, read within 0 .. `maxLevel`; 0 for null or another key.
	static int GetLevel(const Korvo::Table::TableUpgradeData* row);
	/// Stores a level of one of the three rows (within 0 .. `maxLevel`); other keys are ignored.
	static void SetLevel(const Korvo::Table::TableUpgradeData* row, int level);
	/// At its `maxLevel`, so that it can be bought no further.
	static bool IsMaxLevel(const Korvo::Table::TableUpgradeData* row);
	/// 0 at level 0; else initValue + deltaValue x (level - 1).
	static float GetValue(const Korvo::Table::TableUpgradeData* row);
	/// The price of the next level at the current one: floor(initCostValue x (1 + increaseCostValue x
	/// (level - 1))); 0 for null.
	static int GetCost(const Korvo::Table::TableUpgradeData* row);
	/// The bought upgrades as one bundle for the hero: an Add on Damage, a Div on AttackInterval and
	/// an Add on Health, each sourced by its row key and only where its value is not 0. A Div of 1
	/// or more (an interval of 0 or below) or below 0 is left out with a log line naming the row.
	static StatModifiers CalcStats();
};
