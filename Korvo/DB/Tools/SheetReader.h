#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/DBHelper.h"
#include "Korvo/DB/TableErrors.h"

namespace Korvo::Table
{

/// A sheet file read into its cell grid.
struct SheetFile
{
	std::string name;
	SheetGrid grid;
	/// The 1-based file line on which each grid row starts (a quoted CSV cell may span lines).
	std::vector<int> lines;
};

/// Reads sheets saved as text: CSV (comma-separated, cells in double quotes may hold commas, quotes doubled and
/// line breaks) or TSV (tab-separated, no quoting). Lines end in LF or CRLF; a leading UTF-8 byte order mark is
/// dropped. Every cell must be valid UTF-8.
class SheetReader
{
public:
	enum class Format
	{
		Csv,
		Tsv,
	};

	/// The sheet, or false with the problem in `errors` (named after the sheet).
	static bool Read(std::string_view name, std::string_view text, Format format, SheetFile& sheet,
	                 TableErrors& errors);
	static bool IsValidUtf8(std::string_view text);
};

} // namespace Korvo::Table
