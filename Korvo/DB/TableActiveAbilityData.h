#pragma once

#include "Korvo/DB/BaseTableActiveAbilityData.h"
#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

/// A row of the table ActiveAbility.
class TableActiveAbilityData : public BaseTableActiveAbilityData
{
public:
	using BaseTableActiveAbilityData::BaseTableActiveAbilityData;
};

using TableActiveAbility = ITable<TableActiveAbilityData>;

} // namespace Korvo::Table
