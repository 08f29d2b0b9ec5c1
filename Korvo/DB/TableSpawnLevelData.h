#pragma once

#include "Korvo/DB/BaseTableSpawnLevelData.h"
#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

/// A row of the table SpawnLevel.
class TableSpawnLevelData : public BaseTableSpawnLevelData
{
public:
	using BaseTableSpawnLevelData::BaseTableSpawnLevelData;
};

using TableSpawnLevel = ITable<TableSpawnLevelData>;

} // namespace Korvo::Table
