#pragma once

#include "Korvo/DB/ITable.h"
#include "Korvo/Template/Tables/BaseTableExampleInAppData.h"

namespace Korvo::Table
{

/// A row of the table ExampleInApp.
class TableExampleInAppData : public BaseTableExampleInAppData
{
public:
	using BaseTableExampleInAppData::BaseTableExampleInAppData;
};

using TableExampleInApp = ITable<TableExampleInAppData>;

} // namespace Korvo::Table
