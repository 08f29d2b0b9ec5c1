#pragma once

#include <string>
#include <vector>

#include "Korvo/DB/FieldInfo.h"
#include "Korvo/DB/SerializeTableSheetRow.h"

namespace Korvo::Table
{

/// One sheet ready for import: its column descriptors in column order and its data rows in sheet order.
struct SerializeTableSchema
{
	std::string sheetName;
	std::vector<FieldInfo> fieldInfos;
	std::vector<SerializeTableSheetRow> rows;
};

} // namespace Korvo::Table
