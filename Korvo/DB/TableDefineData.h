#pragma once

#include "Korvo/DB/BaseTableDefineData.h"
#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

/// A row of the table Define.
class TableDefineData : public BaseTableDefineData
{
public:
	using BaseTableDefineData::BaseTableDefineData;
};

using TableDefine = ITable<TableDefineData>;

} // namespace Korvo::Table
