/*
 * Resolves the row's stats key through Table, whose header itself includes this row's header.
 */
#include "Korvo/DB/TableAbilityLevelData.h"

#include "Korvo/DB/Table.h"

namespace Korvo::Table
{

const class TableStatsData* TableAbilityLevelData::TableStatsData() const
{
	return Table::Stats::GetData(stats());
}

} // namespace Korvo::Table
