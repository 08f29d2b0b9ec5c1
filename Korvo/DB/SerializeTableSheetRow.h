#pragma once

#include <string>
#include <vector>

namespace Korvo::Table
{

/// One data row of a sheet: its cell texts, aligned with the schema's columns (cell 0 is the key).
struct SerializeTableSheetRow
{
	std::vector<std::string> datas;
	/// The 1-based line of the sheet file the row came from, for messages.
	int line = 0;
};

} // namespace Korvo::Table
