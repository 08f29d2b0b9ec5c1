#include "Korvo/DB/TableErrors.h"

namespace Korvo::Table
{

void TableErrors::Add(std::string_view table, std::string_view row, std::string_view column, std::string_view problem)
{
	std::string message = "Table" + std::string(table);
	if (!row.empty())
		message += ", row \"" + std::string(row) + "\"";
	if (!column.empty())
		message += ", column \"" + std::string(column) + "\"";
	message += ": ";
	message += problem;
	m_messages.push_back(std::move(message));
}

std::string TableErrors::Text() const
{
	std::string text;
	for (const auto& message : m_messages)
		text += (text.empty() ? "" : "\n") + message;
	return text;
}

} // namespace Korvo::Table
