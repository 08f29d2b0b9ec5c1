/*
 * Maps the columns of one ability level to fields and leaves the reading of the cells to the
 * shared codec.
 */
#include "Korvo/DB/BaseTableAbilityLevelData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableAbilityLevelData>>& BaseTableAbilityLevelData::Columns()
{
	// Entries follow the sheet's order, so a new column goes at its sheet position, not at the end
	// by habit. Here type binds to a string, while Ability binds its type column to the
	// AbilityType enum.
	static const std::vector<TableColumn<BaseTableAbilityLevelData>> columns = {
	    MakeColumn("group", &BaseTableAbilityLevelData::_group),
	    MakeColumn("icon", &BaseTableAbilityLevelData::_icon),
	    MakeColumn("level", &BaseTableAbilityLevelData::_level),
	    MakeColumn("weight", &BaseTableAbilityLevelData::_weight),
	    MakeColumn("stats", &BaseTableAbilityLevelData::_stats),
	    MakeColumn("active", &BaseTableAbilityLevelData::_active),
	    MakeColumn("skill", &BaseTableAbilityLevelData::_skill),
	    MakeColumn("type", &BaseTableAbilityLevelData::_type),
	    MakeColumn("name", &BaseTableAbilityLevelData::_name),
	    MakeColumn("description", &BaseTableAbilityLevelData::_description),
	};
	return columns;
}

void BaseTableAbilityLevelData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableAbilityLevelData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
