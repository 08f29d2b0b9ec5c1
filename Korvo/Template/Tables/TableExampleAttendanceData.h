#pragma once

#include "Korvo/DB/ITable.h"
#include "Korvo/Template/Tables/BaseTableExampleAttendanceData.h"

namespace Korvo::Table
{

/// A row of the table ExampleAttendance.
class TableExampleAttendanceData : public BaseTableExampleAttendanceData
{
public:
	using BaseTableExampleAttendanceData::BaseTableExampleAttendanceData;
};

using TableExampleAttendance = ITable<TableExampleAttendanceData>;

} // namespace Korvo::Table
