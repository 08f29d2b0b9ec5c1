#pragma once

#include "Korvo/DB/BaseTableAbilityData.h"
#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

/// A row of the table Ability.
class TableAbilityData : public BaseTableAbilityData
{
public:
	using BaseTableAbilityData::BaseTableAbilityData;
};

using TableAbility = ITable<TableAbilityData>;

} // namespace Korvo::Table
