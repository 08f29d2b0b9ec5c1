#include "Korvo/DB/Tools/DBExcelDataHelper.h"

#include "Korvo/DB/DBHelper.h"

namespace Korvo::Table
{
DBExcelDataHelper::DBExcelDataHelper(const std::filesystem::path& filePath, bool useNewWorkbook)
{
	std::error_code error;
	if (useNewWorkbook)
		std::filesystem::remove(filePath, error);
	if (std::filesystem::exists(filePath, error))
		Workbook::Open(filePath, m_workbook, m_error);
}

std::vector<std::string> DBExcelDataHelper::GetSheetNames() const
{
	std::vector<std::string> names;
	for (const Workbook::Sheet& sheet : m_workbook.Sheets())
		if (sheet.name.find('&') == std::string::npos)
			names.push_back(sheet.name);
	return names;
}

std::optional<DBExcelDataHelper::CellAddress> DBExcelDataHelper::GetFieldNameRowForSheet(std::string_view name) const
{
	return GetRowForSheet(name, "DB_FIELD_NAMES");
}

std::optional<DBExcelDataHelper::CellAddress> DBExcelDataHelper::GetFieldTypeRowForSheet(std::string_view name) const
{
	return GetRowForSheet(name, "DB_FIELD_TYPES");
}

std::optional<DBExcelDataHelper::CellAddress> DBExcelDataHelper::GetRowForSheet(std::string_view name,
                                                                                std::string_view rowToken) const
{
	const Workbook::Sheet* sheet = GetSheetData(name);
	if (!sheet)
		return std::nullopt;
	for (int row = 1; row <= sheet->rows; ++row)
		if (const std::string* text = sheet->Text(row, 1); text && DBHelper::IsToken(*text, rowToken))
			return CellAddress{row, 1};
	return std::nullopt;
}

SheetGrid DBExcelDataHelper::GetFields(std::string_view /*sheetName*/, const Workbook::Sheet& sheetCells)
{
	SheetGrid grid;
	for (int row = 0; row < sheetCells.rows; ++row)
	{
		SerializeList<std::string> texts;
		for (int column = 1; column <= sheetCells.columns; ++column)
		{
			const std::string* text = sheetCells.Text(row + 1, column);
			texts.push_back(text ? *text : std::string());
		}
		grid.Set(row, std::move(texts));
	}
	return grid;
}

} // namespace Korvo::Table
