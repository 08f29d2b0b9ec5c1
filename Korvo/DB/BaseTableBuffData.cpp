/*
 * Maps the columns of a buff to fields and has the shared codec read its cells.
 */
#include "Korvo/DB/BaseTableBuffData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableBuffData>>& BaseTableBuffData::Columns()
{
	// The quoted text is the column's name and is separate from the member's, so renaming a field
	// leaves the column name unchanged.
	static const std::vector<TableColumn<BaseTableBuffData>> columns = {
	    MakeColumn("name", &BaseTableBuffData::_name),
	    MakeColumn("priority", &BaseTableBuffData::_priority),
	    MakeColumn("effect", &BaseTableBuffData::_effect),
	    MakeColumn("effect_shader", &BaseTableBuffData::_effect_shader),
	    MakeColumn("stats", &BaseTableBuffData::_stats),
	};
	return columns;
}

void BaseTableBuffData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableBuffData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
