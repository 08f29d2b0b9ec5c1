// Korvo/DB/Tools: authoring: sheet import, workbook reading, the sheet download and class generation.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Korvo::Table
{

/// The command line of the table tool `korvo-tables`.
class TablesCommand
{
public:
	static constexpr const char* Usage =
	    "usage: korvo-tables import (--sheets DIR | --workbook FILE) --out DIR [--check]\n"
	    "       korvo-tables generate (--sheets DIR | --workbook FILE) --out DIR [--overwrite]\n"
	    "                         [--keys CLASS] [--sheet-keys CLASS]\n"
	    "\n"
	    "import: turns the design sheets (one <Table>.csv or <Table>.tsv per table, in the sheet format with the\n"
	    "header rows DB_FIELD_NAMES and DB_FIELD_TYPES) into the table assets Table<Table>.json of the out folder.\n"
	    "Only assets whose content changes are written, and nothing is written when any sheet has a problem.\n"
	    "\n"
	    "generate: writes the C++ classes of each table into the out folder: the row base BaseTable<Table>Data\n"
	    "(.h, .cpp) and the row class Table<Table>Data.h for hand-written additions, included by the out folder's\n"
	    "path (give it relative to the project root). Files that exist are kept unless --overwrite is given, and\n"
	    "the row class is never overwritten.\n"
	    "\n"
	    "  --sheets DIR     the folder of the sheets\n"
	    "  --workbook FILE  a workbook (.xlsx) whose sheets with the header rows are the tables; sheets whose\n"
	    "                   name holds \"&\" are old copies and are passed over\n"
	    "  --out DIR        the folder of the table assets (Resources/Table), or of the classes (Korvo/DB)\n"
	    "  --check          import: write nothing; fail when an asset differs from what the sheets give\n"
	    "  --overwrite      generate: rewrite the row bases that exist\n"
	    "  --keys CLASS     generate: also CLASS.h, a text constant per row key of the sheets\n"
	    "  --sheet-keys CLASS  generate: also CLASS.h, a text constant per sheet name\n"
	    "  --help           this text\n";

	/// Runs the command; the exit status: 0 done, 1 a sheet or asset problem, 2 a usage error.
	static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

} // namespace Korvo::Table
