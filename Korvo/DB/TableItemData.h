#pragma once

#include "Korvo/DB/BaseTableItemData.h"
#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

/// A row of the table Item.
class TableItemData : public BaseTableItemData
{
public:
	using BaseTableItemData::BaseTableItemData;
};

using TableItem = ITable<TableItemData>;

} // namespace Korvo::Table
