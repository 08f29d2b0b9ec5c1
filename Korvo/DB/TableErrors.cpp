/*
 * Words the problems met while reading tables: Add puts the place before the problem, Excerpt
 * shortens long values and Text joins the messages.
 */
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

std::string TableErrors::Excerpt(std::string_view text)
{
	constexpr size_t limit = 80;
	if (text.size() <= limit)
		return std::string(text);
	// Cut at a character boundary, so that the message stays valid UTF-8.
	size_t cut = limit;
	// A byte of the form 10xxxxxx continues a character: if a three-byte one starts at byte 79,
	// text[80] continues it and the cut moves back to 79.
	while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
		--cut;
	return std::string(text.substr(0, cut)) + "...";
}

std::string TableErrors::Text() const
{
	std::string text;
	for (const auto& message : m_messages)
		text += (text.empty() ? "" : "\n") + message;
	return text;
}

} // namespace Korvo::Table
