#pragma once

#include "Korvo/DB/BaseTableSkillData.h"
#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

class TableSkillLevelData;

/// A skill; its levels are rows of the SkillLevel table.
class TableSkillData : public BaseTableSkillData
{
public:
	using BaseTableSkillData::BaseTableSkillData;

	/// This skill's SkillLevel row at the 1-based level, or null.
	const TableSkillLevelData* GetTableSkillLevelData(int level) const;
};

using TableSkill = ITable<TableSkillData>;

} // namespace Korvo::Table
