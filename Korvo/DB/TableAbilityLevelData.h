#pragma once

#include "Korvo/DB/BaseTableAbilityLevelData.h"
#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

class TableStatsData;

/// One level of an ability.
class TableAbilityLevelData : public BaseTableAbilityLevelData
{
public:
	using BaseTableAbilityLevelData::BaseTableAbilityLevelData;

	/// The Stats row named by `stats`, looked up on each call (a missing key warns and gives null).
	const class TableStatsData* TableStatsData() const;
};

using TableAbilityLevel = ITable<TableAbilityLevelData>;

} // namespace Korvo::Table
