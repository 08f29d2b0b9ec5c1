/*
 * Ties the column names of an ability row to its private fields and passes a row's text cells to
 * the shared codec.
 */
#include "Korvo/DB/BaseTableAbilityData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableAbilityData>>& BaseTableAbilityData::Columns()
{
	// Built on the first call and kept until the program ends, so callers may hold the reference.
	static const std::vector<TableColumn<BaseTableAbilityData>> columns = {
	    MakeColumn("name", &BaseTableAbilityData::_name),
	    MakeColumn("type", &BaseTableAbilityData::_type),
	    MakeColumn("logName", &BaseTableAbilityData::_logName),
	    MakeColumn("roomNumber", &BaseTableAbilityData::_roomNumber),
	    MakeColumn("groupId", &BaseTableAbilityData::_groupId),
	};
	return columns;
}

void BaseTableAbilityData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableAbilityData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
