/*
 * Binds the Unit columns to the row's fields and hands each row's cells to TableRowCodec.
 */
#include "Korvo/DB/BaseTableUnitData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableUnitData>>& BaseTableUnitData::Columns()
{
	// The member pointers cover text, an enumeration, a flag and a list of texts, so changing a
	// field's type here changes how its column is bound. Entries must stay in sheet order.
	static const std::vector<TableColumn<BaseTableUnitData>> columns = {
	    MakeColumn("name", &BaseTableUnitData::_name),
	    MakeColumn("prefab", &BaseTableUnitData::_prefab),
	    MakeColumn("image", &BaseTableUnitData::_image),
	    MakeColumn("stats", &BaseTableUnitData::_stats),
	    MakeColumn("type", &BaseTableUnitData::_type),
	    MakeColumn("knockbackImmune", &BaseTableUnitData::_knockbackImmune),
	    MakeColumn("baseSkill", &BaseTableUnitData::_baseSkill),
	    MakeColumn("skills", &BaseTableUnitData::_skills),
	    MakeColumn("loot", &BaseTableUnitData::_loot),
	};
	return columns;
}

void BaseTableUnitData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableUnitData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
