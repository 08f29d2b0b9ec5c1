#pragma once

#include <string>

#include "Korvo/DB/TableAbilityData.h"
#include "Korvo/DB/TableAbilityLevelData.h"
#include "game/combat/skills/BaseData.h"

/// The run's record of one ability of the hero: its Ability row and the level reached (0: not
/// owned). The ability's levels are its AbilityLevel rows in table order.
class AbilityData : public BaseData
{
public:
	explicit AbilityData(std::string key) : BaseData(std::move(key)) {}

	int Level = 0;

	/// The Ability row of the key, or null (logged).
	const Korvo::Table::TableAbilityData* TableAbilityData() const;
	/// The AbilityLevel row of the current level, or null (there is none at level 0).
	const Korvo::Table::TableAbilityLevelData* TableAbilityLevelData() const;
	/// The AbilityLevel row of a level, or null.
	const Korvo::Table::TableAbilityLevelData* GetTableAbilityLevelData(int level) const;

	void AddLevel() { ++Level; }
	/// The number of level rows; -1 for an ability without any.
	int GetMaxLevel() const;
	int GetEvoLevel() const { return GetMaxLevel() - 1; }
	/// The next pick reaches the last (evolution) level.
	bool IsEvoLevel() const { return GetMaxLevel() == Level + 1; }
	/// No level is left to pick; true from level 0 for an ability without levels.
	bool IsMaxLevel() const { return Level >= GetMaxLevel(); }
};
