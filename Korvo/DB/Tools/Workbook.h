#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvo::Table
{

/// A spreadsheet workbook in the Office Open XML form (.xlsx), read for its cell texts: the sheets in workbook
/// order, each with the displayed text of its cells (shared and inline strings, numbers as stored, TRUE/FALSE).
/// Styles, formulas and number formats are not read.
class Workbook
{
public:
	struct Sheet
	{
		std::string name;
		/// (1-based row, 1-based column) -> text.
		std::map<std::pair<int, int>, std::string> cells;
		/// The used range from A1: the last row and column that hold a cell.
		int rows = 0;
		int columns = 0;

		/// The text of a cell, or null when the cell is absent.
		const std::string* Text(int row, int column) const;
	};

	/// The most bytes one part of the package may unpack to: a damaged or hostile file cannot exhaust memory.
	static constexpr size_t kMaxPartSize = 64u << 20;

	/// Reads a workbook file; false with `error` naming the file and the problem.
	static bool Open(const std::filesystem::path& path, Workbook& workbook, std::string& error);
	/// Reads a workbook from the bytes of its package.
	static bool Parse(std::string_view package, Workbook& workbook, std::string& error);

	const std::vector<Sheet>& Sheets() const { return m_sheets; }
	const Sheet* Find(std::string_view name) const;

private:
	std::vector<Sheet> m_sheets;
};

} // namespace Korvo::Table
