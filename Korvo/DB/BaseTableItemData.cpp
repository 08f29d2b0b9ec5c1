/*
 * Maps the columns of a drop item to fields and has the shared codec read its cells.
 */
#include "Korvo/DB/BaseTableItemData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableItemData>>& BaseTableItemData::Columns()
{
	static const std::vector<TableColumn<BaseTableItemData>> columns = {
	    MakeColumn("name", &BaseTableItemData::_name),
	    MakeColumn("prefab", &BaseTableItemData::_prefab),
	    MakeColumn("value", &BaseTableItemData::_value),
	};
	return columns;
}

// Callable through ITableData, so a loader need not know the row type.
void BaseTableItemData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableItemData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
