#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Korvo::Table
{

/// The problems found while reading a table asset or importing a sheet, each naming the table, row and column.
class TableErrors
{
public:
	void Add(std::string message) { m_messages.push_back(std::move(message)); }
	/// "TableUnit, row "Unit_3", column "stats": <problem>"; an empty row or column is left out.
	void Add(std::string_view table, std::string_view row, std::string_view column, std::string_view problem);

	bool Empty() const { return m_messages.empty(); }
	size_t Count() const { return m_messages.size(); }
	const std::vector<std::string>& Messages() const { return m_messages; }
	/// The text cut to a readable length, for showing a JSON value in a message.
	static std::string Excerpt(std::string_view text);
	/// The excerpt in double quotes, for showing a cell in a message.
	static std::string Quote(std::string_view text) { return "\"" + Excerpt(text) + "\""; }
	/// The messages, one per line.
	std::string Text() const;

private:
	std::vector<std::string> m_messages;
};

} // namespace Korvo::Table
