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
	    "                         [--keys CLASS [--leave-out KEY,...]]... [--sheet-keys CLASS]\n"
	    "       korvo-tables download [--spreadsheet ID] --out DIR [--check] [--save FILE.xlsx]\n"
	    "       korvo-tables popup --name NAME --out DIR [--popup-path PATH] [--overwrite]\n"
	    "       korvo-tables substate --screen SCREEN --name NAME --out DIR [--overwrite]\n"
	    "\n"
	    "import: turns the design sheets (one <Table>.csv or <Table>.tsv per table, in the sheet format with the\n"
	    "header rows DB_FIELD_NAMES and DB_FIELD_TYPES) into the table assets Table<Table>.json of the out folder.\n"
	    "Only assets whose content changes are written, and nothing is written when any sheet has a problem.\n"
	    "\n"
	    "generate: writes the C++ classes of each table into the out folder: the row base BaseTable<Table>Data\n"
	    "(.h, .cpp) and the row class Table<Table>Data.h for hand-written additions, included by the out folder's\n"
	    "path (give it relative to the project root). Files that exist are kept unless --overwrite is given, and\n"
	    "the row class is never overwritten. Sheet, column, enumeration and class names must be C++ names; a sheet\n"
	    "with any other is refused with the cell named, and nothing is written.\n"
	    "\n"
	    "download: signs in to the online spreadsheet service (in the browser, the first time), fetches the design\n"
	    "workbook and imports it as import --workbook does. The client id and secret come from the environment\n"
	    "variables KORVO_TABLE_CLIENT_ID and KORVO_TABLE_SECRET; the tokens and the spreadsheet id are kept in\n"
	    "$XDG_CONFIG_HOME/korvo-tables/settings.json, readable by the user alone.\n"
	    "\n"
	    "popup: writes the four classes of a template popup NAME into the out folder, as a start to fill in:\n"
	    "NAMEParam (its view template is NAME in PATH), NAMEModel, NAMEState and NAMEView. substate: writes the\n"
	    "model, view and state of the sub-state NAME of the screen SCREEN (SCREENNAMEModel, ...). The names must be\n"
	    "C++ names; the classes include each other by the out folder's path. When any of the files exists, nothing\n"
	    "is written unless --overwrite is given.\n"
	    "\n"
	    "  --sheets DIR     the folder of the sheets\n"
	    "  --workbook FILE  a workbook (.xlsx) whose sheets with the header rows are the tables; sheets whose\n"
	    "                   name holds \"&\" are old copies and are passed over\n"
	    "  --out DIR        the folder of the table assets (Resources/Table), or of the classes (Korvo/DB)\n"
	    "  --check          import, download: write nothing; fail when an asset differs from what the sheets give\n"
	    "  --spreadsheet ID download: the workbook's id at the service (kept for the next download)\n"
	    "  --save FILE      download: also keep the downloaded workbook\n"
	    "  --overwrite      generate: rewrite the row bases that exist; popup, substate: replace the classes\n"
	    "  --name NAME      popup, substate: the popup's or the sub-state's name\n"
	    "  --screen SCREEN  substate: the screen the sub-state belongs to\n"
	    "  --popup-path PATH  popup: the resource folder of the popup's view template (default Prefab/Template/)\n"
	    "  --keys CLASS     generate: also CLASS.h, a text constant per row key of the sheets (may be given\n"
	    "                   more than once)\n"
	    "  --leave-out KEY,...  generate: the keys the class of the --keys before it leaves out\n"
	    "  --sheet-keys CLASS  generate: also CLASS.h, a text constant per sheet name\n"
	    "  --help           this text\n";

	/// Runs the command; the exit status: 0 done, 1 a sheet or asset problem, 2 a usage error.
	static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

} // namespace Korvo::Table
