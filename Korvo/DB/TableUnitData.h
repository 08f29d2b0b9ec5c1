#pragma once

#include "Korvo/DB/BaseTableUnitData.h"
#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

class TableStatsData;

/// A unit: the hero "Unit_1" or a monster.
class TableUnitData : public BaseTableUnitData
{
public:
	using BaseTableUnitData::BaseTableUnitData;

	/// The Stats row named by `stats`, looked up on each call (a missing key warns and gives null).
	const class TableStatsData* TableStatsData() const;
};

using TableUnit = ITable<TableUnitData>;

} // namespace Korvo::Table
