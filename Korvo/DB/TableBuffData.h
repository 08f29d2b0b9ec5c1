#pragma once

#include "Korvo/DB/BaseTableBuffData.h"
#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

/// A row of the table Buff.
class TableBuffData : public BaseTableBuffData
{
public:
	using BaseTableBuffData::BaseTableBuffData;
};

using TableBuff = ITable<TableBuffData>;

} // namespace Korvo::Table
