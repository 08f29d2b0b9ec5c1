/*
 * Binds the UserLevel columns to the row's fields and fills rows through TableRowCodec.
 */
#include "Korvo/DB/BaseTableUserLevelData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableUserLevelData>>& BaseTableUserLevelData::Columns()
{
	// The row stores no level number, so reordering the sheet's rows changes which level they
	// describe.
	static const std::vector<TableColumn<BaseTableUserLevelData>> columns = {
	    MakeColumn("exp", &BaseTableUserLevelData::_exp),
	    MakeColumn("forcedAbilities", &BaseTableUserLevelData::_forcedAbilities),
	};
	return columns;
}

void BaseTableUserLevelData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableUserLevelData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
