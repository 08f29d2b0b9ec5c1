/*
 * Maps the columns of a retry booster to fields and has the shared codec read its cells.
 */
#include "Korvo/DB/BaseTableRetryBoosterData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableRetryBoosterData>>& BaseTableRetryBoosterData::Columns()
{
	// valueInt and valueFloat are separate columns with separate fields, so filling one does not
	// set the other. RETRY_BOOSTER_TYPE binds to a string, not to an enum.
	static const std::vector<TableColumn<BaseTableRetryBoosterData>> columns = {
	    MakeColumn("name", &BaseTableRetryBoosterData::_name),
	    MakeColumn("iconName", &BaseTableRetryBoosterData::_iconName),
	    MakeColumn("desc", &BaseTableRetryBoosterData::_desc),
	    MakeColumn("targetStat", &BaseTableRetryBoosterData::_targetStat),
	    MakeColumn("valueInt", &BaseTableRetryBoosterData::_valueInt),
	    MakeColumn("valueFloat", &BaseTableRetryBoosterData::_valueFloat),
	    MakeColumn("RETRY_BOOSTER_TYPE", &BaseTableRetryBoosterData::_RETRY_BOOSTER_TYPE),
	};
	return columns;
}

void BaseTableRetryBoosterData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableRetryBoosterData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
