/*
 * Turns sheet files or a workbook into asset texts, and writes those that changed. Both sources
 * are first read into SheetFile values; each then passes through BuildSchema and the table
 * registered under its name, and the text lands in a map keyed by file name. Problems gather in
 * one TableErrors shared by all steps, so a step compares the error count before and after to
 * learn whether it failed itself. Writing is a separate call, to be made only after an import
 * returned true.
 */
#include "Korvo/DB/Tools/SheetImport.h"

#include "Korvo/DB/Tools/DBExcelDataHelper.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "Korvo/DB/DBHelper.h"
#include "Korvo/DB/TableRegistry.h"

namespace Korvo::Table
{

namespace
{
// An unreadable or missing file gives nullopt, which stays distinct from an empty file's empty
// string; CompareAssets relies on that.
std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
	std::ifstream in(path, std::ios::binary);
	if (!in)
		return std::nullopt;
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

// The comparison is case-sensitive, so "Item.CSV" has no format and ReadFolder passes it over.
std::optional<SheetReader::Format> FormatOf(const std::filesystem::path& path)
{
	if (path.extension() == ".csv")
		return SheetReader::Format::Csv;
	if (path.extension() == ".tsv")
		return SheetReader::Format::Tsv;
	return std::nullopt;
}
} // namespace

SerializeTableSchema SheetImport::BuildSchema(const SheetFile& sheet, TableErrors& errors)
{
	SerializeTableSchema schema;
	schema.sheetName = sheet.name;
	const auto infos = DBHelper::CreateFieldInfos(sheet.grid);
	const auto headerRow = [&](std::string_view token) -> const std::vector<std::string>*
	{
		// The first row whose first cell is the token wins. The pointer refers into the sheet's
		// grid and is valid only while the sheet is unchanged.
		for (const auto& [index, cells] : sheet.grid)
			if (!cells.empty() && DBHelper::IsToken(cells[0], token))
				return &cells;
		return nullptr;
	};
	const auto* typeRow = headerRow(DBHelper::FieldTypeToken);
	for (const std::string_view token : {DBHelper::FieldNameToken, DBHelper::FieldTypeToken})
		if (!headerRow(token))
			errors.Add("sheet " + sheet.name + ": no row starts with " + std::string(token));
	for (const auto& [index, info] : infos)
	{
		const auto column = static_cast<size_t>(index);
		// Keeps each descriptor at its column's index: columns 0 and 3 alone give four entries,
		// with 1 and 2 left at their defaults. The columns must come in ascending order, since
		// resizing for a lower one would cut off higher entries.
		schema.fieldInfos.resize(column + 1);
		schema.fieldInfos[column] = info;
		// Skipped columns may hold any type word; the bounds test is there because the type row
		// can be shorter than the name row.
		if (!info.skip && info.isCustom && typeRow && column < typeRow->size())
			errors.Add("sheet " + sheet.name + ", column \"" + info.name + "\": unknown type word \"" +
			           (*typeRow)[column] + "\"");
	}
	// Data rows follow both header rows; the rows above them only name, type and skip columns.
	int firstData = 0;
	// The last header row decides, whichever of the two it is: with names in row 0 and types in
	// row 2, data starts at row 3.
	for (const auto& [index, cells] : sheet.grid)
		if (!cells.empty() && (DBHelper::IsToken(cells[0], DBHelper::FieldNameToken) ||
		                       DBHelper::IsToken(cells[0], DBHelper::FieldTypeToken)))
			firstData = index + 1;
	// Each row takes its source line along, looked up by grid index, so lines must have an entry
	// for every grid row.
	for (const auto& [index, cells] : sheet.grid)
		if (index >= firstData && !DBHelper::IsMarkerRow(cells))
			schema.rows.push_back({cells, sheet.lines[static_cast<size_t>(index)]});
	return schema;
}

bool SheetImport::ImportSheet(const SheetFile& sheet, std::string& assetText, TableErrors& errors)
{
	auto table = TableRegistry::Create(sheet.name);
	if (!table)
	{
		errors.Add("sheet " + sheet.name + ": no table has this name");
		return false;
	}
	// The errors may already hold problems of earlier sheets, so only a change in the count speaks
	// about this one.
	const size_t before = errors.Count();
	const SerializeTableSchema schema = BuildSchema(sheet, errors);
	if (errors.Count() != before || !table->Import(schema, errors))
		return false;
	assetText = table->ToAssetText();
	return true;
}

bool SheetImport::ReadFolder(const std::filesystem::path& sheets, std::vector<SheetFile>& files, TableErrors& errors)
{
	std::error_code error;
	std::vector<std::filesystem::path> paths;
	for (const auto& entry : std::filesystem::directory_iterator(sheets, error))
		if (entry.is_regular_file() && FormatOf(entry.path()) &&
		    entry.path().stem().string().find('&') == std::string::npos)
			paths.push_back(entry.path());
	if (error)
	{
		errors.Add("cannot read the sheet folder " + sheets.string() + ": " + error.message());
		return false;
	}
	// Directory order is unspecified; sorting makes the order of sheets and messages repeatable.
	std::sort(paths.begin(), paths.end());
	// An unreadable file does not end the loop, so one run reports the problems of all files.
	const size_t before = errors.Count();
	for (const auto& path : paths)
	{
		const auto text = ReadFile(path);
		SheetFile sheet;
		if (!text)
			errors.Add("cannot read " + path.string());
		else if (SheetReader::Read(path.stem().string(), *text, *FormatOf(path), sheet, errors))
			files.push_back(std::move(sheet));
	}
	return errors.Count() == before;
}

bool SheetImport::ReadWorkbook(const std::filesystem::path& workbook, std::vector<SheetFile>& files,
                               TableErrors& errors)
{
	if (!std::filesystem::exists(workbook))
	{
		errors.Add("no workbook " + workbook.string());
		return false;
	}
	const DBExcelDataHelper helper(workbook);
	if (!helper.Error().empty())
	{
		errors.Add(helper.Error());
		return false;
	}
	for (const std::string& name : helper.GetSheetNames())
	{
		// Sheets without the header rows are notes, charts or lists, not tables.
		if (!helper.GetFieldNameRowForSheet(name))
			continue;
		SheetFile& sheet =
		    files.emplace_back(SheetFile{name, DBExcelDataHelper::GetFields(name, *helper.GetSheetData(name)), {}});
		for (int row = 1; row <= static_cast<int>(sheet.grid.Count()); ++row)
			sheet.lines.push_back(row);
	}
	return true;
}

namespace
{
bool ImportSheets(const std::vector<SheetFile>& files, SheetImport::Assets& assets, TableErrors& errors)
{
	const size_t before = errors.Count();
	for (const SheetFile& sheet : files)
	{
		std::string assetText;
		// A failed sheet adds no asset, but the rest are still imported so that their problems are
		// reported too. A sheet "Item" becomes "TableItem.json".
		if (SheetImport::ImportSheet(sheet, assetText, errors))
			assets["Table" + sheet.name + ".json"] = std::move(assetText);
	}
	return errors.Count() == before;
}
} // namespace

bool SheetImport::ImportFolder(const std::filesystem::path& sheets, Assets& assets, TableErrors& errors)
{
	std::vector<SheetFile> files;
	const bool read = ReadFolder(sheets, files, errors);
	// The import runs first in this expression, so sheets that could be read are checked even when
	// another could not.
	return ImportSheets(files, assets, errors) && read;
}

bool SheetImport::ImportWorkbook(const std::filesystem::path& workbook, Assets& assets, TableErrors& errors)
{
	std::vector<SheetFile> files;
	return ReadWorkbook(workbook, files, errors) && ImportSheets(files, assets, errors);
}

bool SheetImport::WriteAssets(const std::filesystem::path& out, const Assets& assets, std::vector<std::string>& changed,
                              TableErrors& errors)
{
	std::error_code error;
	// A failure here is not reported by itself; it shows when the temporary file cannot be opened.
	std::filesystem::create_directories(out, error);
	for (const auto& name : CompareAssets(out, assets))
	{
		const auto target = out / name;
		auto temporary = target;
		// A name of this process alone, since two builds may import at the same time.
		temporary += ".tmp" + std::to_string(getpid());
		{
			std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
			file << assets.at(name);
			file.flush();
			if (!file)
			{
				errors.Add("cannot write " + temporary.string());
				return false;
			}
		}
		// The rename replaces the target in one step, so a reader sees the old text or the new
		// one, never a half-written file. Assets replaced before a later failure stay replaced and
		// are listed in the changed names.
		std::filesystem::rename(temporary, target, error);
		if (error)
		{
			errors.Add("cannot replace " + target.string() + ": " + error.message());
			return false;
		}
		changed.push_back(name);
	}
	return true;
}

std::vector<std::string> SheetImport::CompareAssets(const std::filesystem::path& out, const Assets& assets)
{
	std::vector<std::string> differing;
	for (const auto& [name, text] : assets)
		if (ReadFile(out / name) != text)
			differing.push_back(name);
	return differing;
}

} // namespace Korvo::Table
