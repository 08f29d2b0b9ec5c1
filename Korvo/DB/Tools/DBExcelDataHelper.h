#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/DBHelper.h"
#include "Korvo/DB/Tools/Workbook.h"

namespace Korvo::Table
{

/// The table tool's view of one workbook file: the sheets that hold tables, their header rows, and a sheet as
/// the cell-text grid the import reads.
class DBExcelDataHelper
{
public:
	/// A cell address, 1-based.
	struct CellAddress
	{
		int row = 0;
		int column = 0;
		bool operator==(const CellAddress&) const = default;
	};

	/// The column searched for the marker rows.
	static constexpr std::string_view KEYS_RANGE = "a:a";

	std::function<void(const std::string& title, const std::string& message, float progress)> OnUpdateProgress;
	std::string progressMessage;
	int processedItems = 0;
	int totalItems = 1;

	explicit DBExcelDataHelper(const std::filesystem::path& filePath) : DBExcelDataHelper(filePath, false) {}
	/// Opens the workbook of a file (deleted first when `useNewWorkbook`); an absent file is an empty workbook.
	/// A file that is not a readable workbook leaves it empty too, with the problem in Error().
	DBExcelDataHelper(const std::filesystem::path& filePath, bool useNewWorkbook);

	/// What kept the file from being read; empty when it was read (or absent).
	const std::string& Error() const { return m_error; }

	/// The workbook's sheets in order, without old copies (names holding "&").
	std::vector<std::string> GetSheetNames() const;
	/// The used cells of a sheet; null when the workbook has no such sheet.
	const Workbook::Sheet* GetSheetData(std::string_view name) const { return m_workbook.Find(name); }
	std::optional<CellAddress> GetFieldNameRowForSheet(std::string_view name) const;
	std::optional<CellAddress> GetFieldTypeRowForSheet(std::string_view name) const;
	/// The first cell of column A whose trimmed text equals the token, ignoring case; nothing when the sheet is
	/// missing or holds no such cell.
	std::optional<CellAddress> GetRowForSheet(std::string_view name, std::string_view rowToken) const;
	/// The sheet's cells from A1 as rows of texts, empty text for empty cells.
	static SheetGrid GetFields(std::string_view sheetName, const Workbook::Sheet& sheetCells);
	void ProcessSheet() {}

private:
	Workbook m_workbook;
	std::string m_error;
};

} // namespace Korvo::Table
