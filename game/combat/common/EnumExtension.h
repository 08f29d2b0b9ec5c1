#pragma once

#include "Korvo/DB/MonsterGrade.h"
#include "game/combat/common/Team.h"

/// Questions about the combat enumerations.
class EnumExtension
{
public:
	/// A grade above Normal (Champion, Unique) is elite.
	static constexpr bool IsElite(MonsterGrade grade)
	{
		return static_cast<int>(grade) > static_cast<int>(MonsterGrade::Normal);
	}
	/// Units of one team are allies; each team is an ally of itself only.
	static constexpr bool IsAlly(Team team1, Team team2) { return team1 == team2; }
};
