/*
 * Binds the single Weapon column and fills rows through TableRowCodec.
 */
#include "Korvo/DB/BaseTableWeaponData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableWeaponData>>& BaseTableWeaponData::Columns()
{
	// The field is a list of texts, so one cell can supply several keys.
	static const std::vector<TableColumn<BaseTableWeaponData>> columns = {
	    MakeColumn("statsKeys", &BaseTableWeaponData::_statsKeys),
	};
	return columns;
}

void BaseTableWeaponData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableWeaponData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
