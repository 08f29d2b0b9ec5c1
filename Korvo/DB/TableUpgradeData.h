#pragma once

#include "Korvo/DB/BaseTableUpgradeData.h"
#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

/// A row of the table Upgrade.
class TableUpgradeData : public BaseTableUpgradeData
{
public:
	using BaseTableUpgradeData::BaseTableUpgradeData;
};

using TableUpgrade = ITable<TableUpgradeData>;

} // namespace Korvo::Table
