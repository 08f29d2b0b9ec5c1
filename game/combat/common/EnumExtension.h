#pragma once

#include "Korvo/DB/MonsterGrade.h"

/// Questions about the combat enumerations.
class EnumExtension
{
public:
	/// A grade above Normal (Champion, Unique) is elite.
	static constexpr bool IsElite(MonsterGrade grade)
	{
		return static_cast<int>(grade) > static_cast<int>(MonsterGrade::Normal);
	}
};
