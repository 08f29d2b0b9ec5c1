/*
 * Maps the single column of a skill to its field and has the shared codec read its cells.
 */
#include "Korvo/DB/BaseTableSkillData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableSkillData>>& BaseTableSkillData::Columns()
{
	static const std::vector<TableColumn<BaseTableSkillData>> columns = {
	    MakeColumn("skillName", &BaseTableSkillData::_skillName),
	};
	return columns;
}

// Passing *this gives the codec the row to fill in place.
void BaseTableSkillData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableSkillData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
