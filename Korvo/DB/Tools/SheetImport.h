#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/SerializeTableSchema.h"
#include "Korvo/DB/TableErrors.h"
#include "Korvo/DB/Tools/SheetReader.h"

namespace Korvo::Table
{

/// Turns sheets into table assets: every "<Table>.csv" or "<Table>.tsv" of a folder becomes "Table<Table>.json".
/// A sheet whose name holds "&" is an old copy and is passed over. All sheets are imported before anything is
/// written, so one bad sheet leaves every asset as it was.
class SheetImport
{
public:
	/// Asset file name -> asset text.
	using Assets = std::map<std::string, std::string>;

	/// The schema of a sheet: its column descriptors and its data rows, which are the rows after the header rows
	/// except marker and keyless rows.
	static SerializeTableSchema BuildSchema(const SheetFile& sheet, TableErrors& errors);
	/// The asset text of one sheet, or false with the problems in `errors`.
	static bool ImportSheet(const SheetFile& sheet, std::string& assetText, TableErrors& errors);
	/// Every sheet of the folder, in file name order; false when any sheet has a problem.
	static bool ImportFolder(const std::filesystem::path& sheets, Assets& assets, TableErrors& errors);
	/// Every table sheet of a workbook (.xlsx), in workbook order; false when it or any sheet has a problem.
	static bool ImportWorkbook(const std::filesystem::path& workbook, Assets& assets, TableErrors& errors);

	/// The sheets of a folder ("<Table>.csv" or "<Table>.tsv", old copies holding "&" passed over), in file name
	/// order; false when any cannot be read.
	static bool ReadFolder(const std::filesystem::path& sheets, std::vector<SheetFile>& files, TableErrors& errors);
	/// The table sheets of a workbook (those with the header rows), in workbook order.
	static bool ReadWorkbook(const std::filesystem::path& workbook, std::vector<SheetFile>& files, TableErrors& errors);

	/// Writes each asset whose file is missing or differs (through a temporary file renamed into place) and
	/// lists the names it wrote in `changed`. False when a file could not be written.
	static bool WriteAssets(const std::filesystem::path& out, const Assets& assets, std::vector<std::string>& changed,
	                        TableErrors& errors);
	/// The names of the assets whose file is missing or differs.
	static std::vector<std::string> CompareAssets(const std::filesystem::path& out, const Assets& assets);
};

} // namespace Korvo::Table
