#pragma once

#include "Korvo/DB/ITable.h"
#include "Korvo/Template/Tables/BaseTableExampleDefineValueData.h"

namespace Korvo::Table
{

/// A row of the table ExampleDefineValue.
class TableExampleDefineValueData : public BaseTableExampleDefineValueData
{
public:
	using BaseTableExampleDefineValueData::BaseTableExampleDefineValueData;
};

using TableExampleDefineValue = ITable<TableExampleDefineValueData>;

} // namespace Korvo::Table
