#pragma once

#include "Korvo/DB/BaseTableSkillLevelData.h"
#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

/// One level of a skill.
class TableSkillLevelData : public BaseTableSkillLevelData
{
public:
	using BaseTableSkillLevelData::BaseTableSkillLevelData;

	/// A skill with a charging time shows its range marker for that time before it acts.
	bool HasChargingTime() const { return chargingTime() > 0.01f; }
};

using TableSkillLevel = ITable<TableSkillLevelData>;

} // namespace Korvo::Table
