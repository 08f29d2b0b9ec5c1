/*
 * Maps the single column of a projectile to its field and has the shared codec read its cells.
 */
#include "Korvo/DB/BaseTableProjectileData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableProjectileData>>& BaseTableProjectileData::Columns()
{
	// The key is not listed; name is the first column after it.
	static const std::vector<TableColumn<BaseTableProjectileData>> columns = {
	    MakeColumn("name", &BaseTableProjectileData::_name),
	};
	return columns;
}

void BaseTableProjectileData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableProjectileData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
