#pragma once

#include "Korvo/DB/ITable.h"
#include "Korvo/Template/Tables/BaseTableExampleParameterData.h"

namespace Korvo::Table
{

/// A row of the table ExampleParameter.
class TableExampleParameterData : public BaseTableExampleParameterData
{
public:
	using BaseTableExampleParameterData::BaseTableExampleParameterData;
};

using TableExampleParameter = ITable<TableExampleParameterData>;

} // namespace Korvo::Table
