#pragma once

#include "Korvo/DB/ITable.h"
#include "Korvo/Template/Tables/BaseTableExampleTutorialData.h"

namespace Korvo::Table
{

/// A row of the table ExampleTutorial.
class TableExampleTutorialData : public BaseTableExampleTutorialData
{
public:
	using BaseTableExampleTutorialData::BaseTableExampleTutorialData;
};

using TableExampleTutorial = ITable<TableExampleTutorialData>;

} // namespace Korvo::Table
