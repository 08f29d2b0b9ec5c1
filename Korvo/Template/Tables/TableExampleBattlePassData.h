#pragma once

#include "Korvo/DB/ITable.h"
#include "Korvo/Template/Tables/BaseTableExampleBattlePassData.h"

namespace Korvo::Table
{

/// A row of the table ExampleBattlePass.
class TableExampleBattlePassData : public BaseTableExampleBattlePassData
{
public:
	using BaseTableExampleBattlePassData::BaseTableExampleBattlePassData;
};

using TableExampleBattlePass = ITable<TableExampleBattlePassData>;

} // namespace Korvo::Table
