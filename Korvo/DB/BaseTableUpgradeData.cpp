/*
 * Binds the Upgrade columns to the row's fields and lets TableRowCodec fill a row from its cells.
 */
#include "Korvo/DB/BaseTableUpgradeData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableUpgradeData>>& BaseTableUpgradeData::Columns()
{
	// maxLevel is bound as int, while the start and step values for both effect and cost are
	// float, so fractional steps can be stored.
	static const std::vector<TableColumn<BaseTableUpgradeData>> columns = {
	    MakeColumn("name", &BaseTableUpgradeData::_name),
	    MakeColumn("iconName", &BaseTableUpgradeData::_iconName),
	    MakeColumn("maxLevel", &BaseTableUpgradeData::_maxLevel),
	    MakeColumn("initValue", &BaseTableUpgradeData::_initValue),
	    MakeColumn("deltaValue", &BaseTableUpgradeData::_deltaValue),
	    MakeColumn("initCostValue", &BaseTableUpgradeData::_initCostValue),
	    MakeColumn("increaseCostValue", &BaseTableUpgradeData::_increaseCostValue),
	};
	return columns;
}

void BaseTableUpgradeData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableUpgradeData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
