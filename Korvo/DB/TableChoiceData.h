#pragma once

#include "Korvo/DB/BaseTableChoiceData.h"
#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

/// A row of the table Choice.
class TableChoiceData : public BaseTableChoiceData
{
public:
	using BaseTableChoiceData::BaseTableChoiceData;
};

using TableChoice = ITable<TableChoiceData>;

} // namespace Korvo::Table
