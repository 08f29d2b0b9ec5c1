/*
 * Maps the columns of a room to scalar and list fields and has the shared codec read its cells.
 * Columns is the one place that puts names, fields and list groups together, so a change to the
 * sheet's layout has to be repeated there.
 */
#include "Korvo/DB/BaseTableRoomData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableRoomData>>& BaseTableRoomData::Columns()
{
	// The third argument puts list columns under a common label: spawns, weights and levels under
	// "spawns", and the four special lists under "specials". The order counts too: chapter is the
	// first column after the key and spawns the fourteenth. A list added to either set needs the
	// same label as its neighbours.
	static const std::vector<TableColumn<BaseTableRoomData>> columns = {
	    MakeColumn("chapter", &BaseTableRoomData::_chapter),
	    MakeColumn("level", &BaseTableRoomData::_level),
	    MakeColumn("damageMultiply", &BaseTableRoomData::_damageMultiply),
	    MakeColumn("healthMultiply", &BaseTableRoomData::_healthMultiply),
	    MakeColumn("prefab", &BaseTableRoomData::_prefab),
	    MakeColumn("name", &BaseTableRoomData::_name),
	    MakeColumn("boss", &BaseTableRoomData::_boss),
	    MakeColumn("warmSpawn", &BaseTableRoomData::_warmSpawn),
	    MakeColumn("warmInterval", &BaseTableRoomData::_warmInterval),
	    MakeColumn("interval", &BaseTableRoomData::_interval),
	    MakeColumn("minSpawnCount", &BaseTableRoomData::_minSpawnCount),
	    MakeColumn("maxSpawnCount", &BaseTableRoomData::_maxSpawnCount),
	    MakeColumn("endKillCount", &BaseTableRoomData::_endKillCount),
	    MakeColumn("spawns", &BaseTableRoomData::_spawns, "spawns"),
	    MakeColumn("weights", &BaseTableRoomData::_weights, "spawns"),
	    MakeColumn("levels", &BaseTableRoomData::_levels, "spawns"),
	    MakeColumn("specialUnits", &BaseTableRoomData::_specialUnits, "specials"),
	    MakeColumn("specialAmounts", &BaseTableRoomData::_specialAmounts, "specials"),
	    MakeColumn("specialConds", &BaseTableRoomData::_specialConds, "specials"),
	    MakeColumn("specialLevels", &BaseTableRoomData::_specialLevels, "specials"),
	};
	return columns;
}

void BaseTableRoomData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableRoomData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
