#pragma once

#include "Korvo/DB/BaseTableUserLevelData.h"
#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

/// A row of the table UserLevel.
class TableUserLevelData : public BaseTableUserLevelData
{
public:
	using BaseTableUserLevelData::BaseTableUserLevelData;
};

using TableUserLevel = ITable<TableUserLevelData>;

} // namespace Korvo::Table
