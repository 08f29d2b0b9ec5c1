/*
 * Builds minimal .xlsx packages, which are zip archives of XML parts. Write turns named grids into
 * the workbook, relations, sheet and shared string parts, then passes them to WriteParts. One
 * string list runs through all the sheets of a workbook, so its indices hold for the whole
 * package. WriteParts can also be called directly with handmade parts, for workbooks that a grid
 * can't express.
 */
#pragma once

#include <zip.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

/// Writes small .xlsx packages for tests: each sheet a grid of texts, cells with a text that parses as a number
/// stored as numbers, the others as shared strings; empty texts leave the cell out.
class WorkbookFixture
{
public:
	using Grid = std::vector<std::vector<std::string>>;

	static void Write(const std::filesystem::path& path, const std::vector<std::pair<std::string, Grid>>& sheets)
	{
		std::vector<std::pair<std::string, std::string>> parts;
		std::string workbook = "<workbook xmlns:r=\"r\"><sheets>";
		std::string relations = "<Relationships>";
		std::vector<std::string> strings;
		for (size_t i = 0; i < sheets.size(); ++i)
		{
			// The same id joins three places: rId1 in the workbook leads through the relations to
			// worksheets/sheet1.xml, a target relative to the xl folder.
			const std::string id = std::to_string(i + 1);
			workbook +=
			    "<sheet name=\"" + Escape(sheets[i].first) + "\" sheetId=\"" + id + "\" r:id=\"rId" + id + "\"/>";
			relations += "<Relationship Id=\"rId" + id + "\" Target=\"worksheets/sheet" + id + ".xml\"/>";
			parts.emplace_back("xl/worksheets/sheet" + id + ".xml", SheetXml(sheets[i].second, strings));
		}
		// The shared strings are put together after the loop because SheetXml appends to the list
		// while it writes the cells. Their order must stay as it is, since cells refer to them by
		// position.
		std::string shared = "<sst>";
		for (const std::string& text : strings)
			shared += "<si><t xml:space=\"preserve\">" + Escape(text) + "</t></si>";
		parts.emplace_back("xl/workbook.xml", workbook + "</sheets></workbook>");
		parts.emplace_back("xl/_rels/workbook.xml.rels", relations + "</Relationships>");
		parts.emplace_back("xl/sharedStrings.xml", shared + "</sst>");
		WriteParts(path, parts);
	}

	static void WriteParts(const std::filesystem::path& path,
	                       const std::vector<std::pair<std::string, std::string>>& parts)
	{
		int error = 0;
		// ZIP_TRUNCATE drops the content of an archive already at that path, so none of its old
		// parts stay in the new package.
		zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
		for (const auto& [name, text] : parts)
		{
			// The last argument, 0, leaves the buffer with the caller, so libzip doesn't free the
			// strings' memory.
			zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
			zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
		}
		zip_close(archive); // the buffers are read here, while `parts` still holds them
	}

private:
	static std::string Escape(const std::string& text)
	{
		std::string escaped;
		for (char c : text)
			escaped += c == '&'   ? "&amp;"
			           : c == '<' ? "&lt;"
			           : c == '>' ? "&gt;"
			           : c == '"' ? "&quot;"
			                      : std::string(1, c);
		return escaped;
	}

	// Column letters have no zero digit, hence the n - 1 in both steps. Column 25 gives n = 26 and
	// "Z"; column 26 gives n = 27, first "A" with n = 1 left, then another "A", so "AA".
	static std::string ColumnName(size_t column)
	{
		std::string name;
		for (size_t n = column + 1; n > 0; n = (n - 1) / 26)
			name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
		return name;
	}

	static std::string SheetXml(const Grid& grid, std::vector<std::string>& strings)
	{
		std::string xml = "<worksheet><sheetData>";
		for (size_t row = 0; row < grid.size(); ++row)
		{
			xml += "<row r=\"" + std::to_string(row + 1) + "\">";
			for (size_t column = 0; column < grid[row].size(); ++column)
			{
				const std::string& text = grid[row][column];
				if (text.empty())
					continue;
				const std::string reference = ColumnName(column) + std::to_string(row + 1);
				// Text made up of digits, dots and minus signs is written raw, as it holds nothing
				// to escape.
				if (text.find_first_not_of("0123456789.-") == std::string::npos)
					xml += "<c r=\"" + reference + "\"><v>" + text + "</v></c>";
				else
				{
					// Repeated texts are not merged: each cell adds its own entry, and its index
					// is the list's size less one after the push.
					strings.push_back(text);
					xml += "<c r=\"" + reference + "\" t=\"s\"><v>" + std::to_string(strings.size() - 1) + "</v></c>";
				}
			}
			xml += "</row>";
		}
		return xml + "</sheetData></worksheet>";
	}
};
