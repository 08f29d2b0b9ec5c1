/*
 * Parses comma or tab separated text into a grid of cells and checks that each cell is valid
 * UTF-8. Read strips a byte order mark, lets Parser fill the sheet in one pass, then validates the
 * cells. Grid row i and lines[i] always describe the same row, which is how messages can name a
 * source line.
 */
#include "Korvo/DB/Tools/SheetReader.h"

namespace Korvo::Table
{

namespace
{
// Walks the text once, holding only a view of it, so the text must outlive the parser.
class Parser
{
public:
	Parser(std::string_view text, SheetReader::Format format) : m_text(text), m_format(format) {}

	/// False on an unterminated quoted cell.
	bool Run(SheetFile& sheet)
	{
		const char separator = m_format == SheetReader::Format::Csv ? ',' : '\t';
		std::vector<std::string> row;
		std::string cell;
		int rowLine = m_line;
		bool rowStarted = false;
		while (m_at < m_text.size())
		{
			const char c = m_text[m_at];
			// A quote opens a quoted cell only at the start of a CSV cell; in 5" or in TSV text it
			// is an ordinary character.
			if (c == '"' && m_format == SheetReader::Format::Csv && cell.empty() && !m_quotedCell)
			{
				if (!ReadQuoted(cell))
					return false;
				rowStarted = true;
				continue;
			}
			if (c == separator)
			{
				row.push_back(std::move(cell));
				cell.clear();
				m_quotedCell = false;
				rowStarted = true;
				++m_at;
				continue;
			}
			if (c == '\r' || c == '\n')
			{
				m_at += (c == '\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == '\n') ? 2 : 1;
				// A blank line still becomes a row, with one empty cell.
				row.push_back(std::move(cell));
				AddRow(sheet, row, rowLine);
				cell.clear();
				m_quotedCell = false;
				rowStarted = false;
				rowLine = ++m_line;
				continue;
			}
			cell.push_back(c);
			rowStarted = true;
			++m_at;
		}
		// Adds a last row that has no line break; text ending in a break gets no extra row.
		if (rowStarted)
		{
			row.push_back(std::move(cell));
			AddRow(sheet, row, rowLine);
		}
		return true;
	}

	int Line() const { return m_line; }

private:
	bool ReadQuoted(std::string& cell)
	{
		++m_at;
		while (m_at < m_text.size())
		{
			const char c = m_text[m_at++];
			if (c == '"')
			{
				// A doubled quote stands for one: "a""b" reads as a"b.
				if (m_at < m_text.size() && m_text[m_at] == '"')
				{
					cell.push_back('"');
					++m_at;
					continue;
				}
				m_quotedCell = true;
				return true;
			}
			if (c == '\n')
				++m_line;
			cell.push_back(c);
		}
		return false;
	}

	static void AddRow(SheetFile& sheet, std::vector<std::string>& row, int line)
	{
		// The index is taken before the line is appended, which keeps grid and lines in step.
		sheet.grid.Set(static_cast<int>(sheet.lines.size()), std::move(row));
		sheet.lines.push_back(line);
		row.clear();
	}

	std::string_view m_text;
	SheetReader::Format m_format;
	size_t m_at = 0;
	int m_line = 1;
	bool m_quotedCell = false;
};
} // namespace

bool SheetReader::Read(std::string_view name, std::string_view text, Format format, SheetFile& sheet,
                       TableErrors& errors)
{
	constexpr std::string_view bom = "\xEF\xBB\xBF";
	// Left in place, the mark would become part of the first cell and hide a header token there.
	if (text.starts_with(bom))
		text.remove_prefix(bom.size());
	sheet = SheetFile{};
	sheet.name = std::string(name);
	Parser parser(text, format);
	if (!parser.Run(sheet))
	{
		errors.Add("sheet " + std::string(name) + ": a quoted cell opened before line " +
		           std::to_string(parser.Line()) + " is never closed");
		return false;
	}
	for (size_t r = 0; r < sheet.lines.size(); ++r)
		for (const auto& cell : *sheet.grid.Find(static_cast<int>(r)))
			if (!IsValidUtf8(cell))
			{
				errors.Add("sheet " + std::string(name) + ", line " + std::to_string(sheet.lines[r]) +
				           ": the text is not valid UTF-8");
				return false;
			}
	return true;
}

bool SheetReader::IsValidUtf8(std::string_view text)
{
	for (size_t i = 0; i < text.size();)
	{
		const auto byte = static_cast<unsigned char>(text[i]);
		size_t length = 0;
		uint32_t code = 0;
		if (byte < 0x80)
		{
			++i;
			continue;
		}
		if ((byte & 0xE0) == 0xC0)
			length = 2, code = byte & 0x1F;
		else if ((byte & 0xF0) == 0xE0)
			length = 3, code = byte & 0x0F;
		else if ((byte & 0xF8) == 0xF0)
			length = 4, code = byte & 0x07;
		else
			return false;
		// A sequence cut off by the end of the text is invalid; this also keeps the reads below in
		// bounds.
		if (i + length > text.size())
			return false;
		for (size_t k = 1; k < length; ++k)
		{
			const auto next = static_cast<unsigned char>(text[i + k]);
			if ((next & 0xC0) != 0x80)
				return false;
			// Each following byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which is
			// U+00E9.
			code = (code << 6) | (next & 0x3F);
		}
		// Rejects characters written longer than needed, such as C0 80 for 0, as well as
		// surrogates and values beyond Unicode's range.
		const uint32_t minimum = length == 2 ? 0x80 : (length == 3 ? 0x800 : 0x10000);
		if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
			return false;
		i += length;
	}
	return true;
}

} // namespace Korvo::Table
