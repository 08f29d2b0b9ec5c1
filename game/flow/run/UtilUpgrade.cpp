/*
 * Works out the level, value, price and stat change of each permanent upgrade from one table,
 * kKinds, which ties a row key to its preference and its modifier. Reading and writing a level
 * both pass through KindOf and WithinLimits, so they treat unknown keys and out-of-range levels
 * alike. Values and prices build on GetLevel, and CalcStats turns the values into the hero's
 * modifiers.
 */
#include "game/flow/run/UtilUpgrade.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Korvo/DB/Table.h"
#include "engine/Log.h"
#include "game/flow/save/IntPrefs.h"

using Korvo::Table::TableUpgradeData;

namespace
{
/// What each upgrade key keeps and changes.
struct UpgradeKind
{
	std::string_view key;
	const char* levelPrefs;
	StatsType stat;
	StatModType type;
	int order;
};

constexpr UpgradeKind kKinds[] = {
    {"Upgrade_1", "user.damageLv", StatsType::Damage, StatModType::Add, 100},
    {"Upgrade_2", "user.atkItvLv", StatsType::AttackInterval, StatModType::Div, 500},
    {"Upgrade_3", "user.healthLv", StatsType::Health, StatModType::Add, 100},
};

const UpgradeKind* KindOf(const TableUpgradeData* row)
{
	if (!row)
		return nullptr;
	const auto found = std::ranges::find(kKinds, row->Key(), &UpgradeKind::key);
	return found == std::end(kKinds) ? nullptr : &*found;
}

int WithinLimits(const TableUpgradeData& row, int level)
{
	level = std::max(level, 0);
	// With a maxLevel of 10, level 14 becomes 10; with a maxLevel of 0 it stays 14.
	return row.maxLevel() > 0 ? std::min(level, row.maxLevel()) : level;
}
} // namespace

int UtilUpgrade::GetLevel(const TableUpgradeData* row)
{
	const UpgradeKind* kind = KindOf(row);
	return kind ? WithinLimits(*row, IntPrefs(kind->levelPrefs, 0)) : 0;
}

void UtilUpgrade::SetLevel(const TableUpgradeData* row, int level)
{
	if (const UpgradeKind* kind = KindOf(row))
		IntPrefs(kind->levelPrefs, 0).SetValue(WithinLimits(*row, level));
}

bool UtilUpgrade::IsMaxLevel(const TableUpgradeData* row)
{
	return row && row->maxLevel() > 0 && GetLevel(row) >= row->maxLevel();
}

float UtilUpgrade::GetValue(const TableUpgradeData* row)
{
	const int level = GetLevel(row);
	// A null row has level 0, so the row is not read in that case. With initValue 5 and deltaValue
	// 2, level 3 gives 5 + 2 x 2 = 9.
	return level <= 0 ? 0.0f : row->initValue() + row->deltaValue() * static_cast<float>(level - 1);
}

int UtilUpgrade::GetCost(const TableUpgradeData* row)
{
	if (!row)
		return 0;
	// In double, so that a price the table means as whole (300 x 1.5) does not floor one below.
	const double level = GetLevel(row);
	// With initCostValue 100 and increaseCostValue 0.5, level 0 costs 50, level 1 costs 100 and
	// level 3 costs 200.
	const double cost = std::floor(static_cast<double>(row->initCostValue()) *
	                               (1.0 + static_cast<double>(row->increaseCostValue()) * (level - 1.0)));
	// The clamp must come before the cast, because converting a double beyond the int range is
	// undefined behaviour.
	return static_cast<int>(std::clamp(cost, 0.0, 2147483647.0));
}

StatModifiers UtilUpgrade::CalcStats()
{
	StatModifiers bundle;
	for (const UpgradeKind& kind : kKinds)
	{
		const TableUpgradeData* row = Korvo::Table::Table::Upgrade::GetData(kind.key);
		const float value = GetValue(row);
		// Skips upgrades not bought yet and keys without a row, since both read 0.
		if (value == 0.0f)
			continue;
		if (kind.type == StatModType::Div && (value >= 1.0f || value < 0.0f))
		{
			Engine::Log::Error("Upgrade " + std::string(kind.key) + ": a cut of the attack interval of " +
			                   std::to_string(value) + " is outside 0 .. 1; the upgrade is left out");
			continue;
		}
		bundle.Add(kind.stat, StatModifier(value, kind.type, kind.order, std::string(kind.key)));
	}
	return bundle;
}
