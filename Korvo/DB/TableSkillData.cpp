/*
 * Looks up a skill's level under the skill's own key in the SkillLevel table.
 */
#include "Korvo/DB/TableSkillData.h"

#include "Korvo/DB/Table.h"

namespace Korvo::Table
{

const TableSkillLevelData* TableSkillData::GetTableSkillLevelData(int level) const
{
	return Table::SkillLevel::GetData(Key(), level);
}

} // namespace Korvo::Table
