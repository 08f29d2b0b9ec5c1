/*
 * Binds the SpawnLevel columns to the row's three list fields and hands the reading of a row to
 * TableRowCodec.
 */
#include "Korvo/DB/BaseTableSpawnLevelData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableSpawnLevelData>>& BaseTableSpawnLevelData::Columns()
{
	// The lists differ in element type, text, float and int, but are registered with the same
	// third argument, "spawns".
	static const std::vector<TableColumn<BaseTableSpawnLevelData>> columns = {
	    MakeColumn("spawns", &BaseTableSpawnLevelData::_spawns, "spawns"),
	    MakeColumn("weights", &BaseTableSpawnLevelData::_weights, "spawns"),
	    MakeColumn("levels", &BaseTableSpawnLevelData::_levels, "spawns"),
	};
	return columns;
}

void BaseTableSpawnLevelData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableSpawnLevelData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
