/*
 * Looks up an ability's table rows by Key and Level on each call, keeping no copy of them.
 */
#include "game/combat/skills/AbilityData.h"

#include "Korvo/DB/Table.h"

using Korvo::Table::Table;

const Korvo::Table::TableAbilityData* AbilityData::TableAbilityData() const
{
	return Table::Ability::GetData(Key);
}

const Korvo::Table::TableAbilityLevelData* AbilityData::TableAbilityLevelData() const
{
	return GetTableAbilityLevelData(Level);
}

const Korvo::Table::TableAbilityLevelData* AbilityData::GetTableAbilityLevelData(int level) const
{
	return Table::AbilityLevel::GetData(Key, level);
}

int AbilityData::GetMaxLevel() const
{
	const auto* levels = Table::AbilityLevel::GetDatas(Key);
	// With five rows, IsEvoLevel holds at level 4 and IsMaxLevel from level 5. The -1 makes
	// IsMaxLevel true at level 0.
	return levels && !levels->empty() ? static_cast<int>(levels->size()) : -1;
}
