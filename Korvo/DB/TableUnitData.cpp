/*
 * Resolves the unit's stats key to its row in the Stats table.
 */
#include "Korvo/DB/TableUnitData.h"

#include "Korvo/DB/Table.h"

namespace Korvo::Table
{

const class TableStatsData* TableUnitData::TableStatsData() const
{
	return Table::Stats::GetData(stats());
}

} // namespace Korvo::Table
