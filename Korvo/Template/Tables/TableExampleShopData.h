#pragma once

#include "Korvo/DB/ITable.h"
#include "Korvo/Template/Tables/BaseTableExampleShopData.h"

namespace Korvo::Table
{

/// A row of the table ExampleShop.
class TableExampleShopData : public BaseTableExampleShopData
{
public:
	using BaseTableExampleShopData::BaseTableExampleShopData;
};

using TableExampleShop = ITable<TableExampleShopData>;

} // namespace Korvo::Table
