#pragma once

#include "Korvo/DB/ITable.h"
#include "Korvo/Template/Tables/BaseTableExampleLogEventData.h"

namespace Korvo::Table
{

/// A row of the table ExampleLogEvent.
class TableExampleLogEventData : public BaseTableExampleLogEventData
{
public:
	using BaseTableExampleLogEventData::BaseTableExampleLogEventData;
};

using TableExampleLogEvent = ITable<TableExampleLogEventData>;

} // namespace Korvo::Table
