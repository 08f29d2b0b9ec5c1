#pragma once

#include "Korvo/DB/ITable.h"
#include "Korvo/Template/Tables/BaseTableExampleRewardData.h"

namespace Korvo::Table
{

/// A row of the table ExampleReward.
class TableExampleRewardData : public BaseTableExampleRewardData
{
public:
	using BaseTableExampleRewardData::BaseTableExampleRewardData;
};

using TableExampleReward = ITable<TableExampleRewardData>;

} // namespace Korvo::Table
