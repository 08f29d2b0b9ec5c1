/*
 * Maps the damage and health factors of an enemy level to fields and has the shared codec read its
 * cells.
 */
#include "Korvo/DB/BaseTableEnemyLevelData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableEnemyLevelData>>& BaseTableEnemyLevelData::Columns()
{
	static const std::vector<TableColumn<BaseTableEnemyLevelData>> columns = {
	    MakeColumn("damageMultiply", &BaseTableEnemyLevelData::_damageMultiply),
	    MakeColumn("healthMultiply", &BaseTableEnemyLevelData::_healthMultiply),
	};
	return columns;
}

// Problems go to the caller's errors object, as there is no return value.
void BaseTableEnemyLevelData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableEnemyLevelData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
