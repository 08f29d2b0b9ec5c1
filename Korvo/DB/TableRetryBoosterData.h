#pragma once

#include "Korvo/DB/BaseTableRetryBoosterData.h"
#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

/// A row of the table RetryBooster.
class TableRetryBoosterData : public BaseTableRetryBoosterData
{
public:
	using BaseTableRetryBoosterData::BaseTableRetryBoosterData;
};

using TableRetryBooster = ITable<TableRetryBoosterData>;

} // namespace Korvo::Table
