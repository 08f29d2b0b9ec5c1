/*
 * Keeps one program-wide map from type and field name to a list of markers, which Mark fills and
 * the lookups read without adding entries.
 */
#include "Korvo/Core/FieldAttributes.h"

namespace Korvo
{

FieldAttributes& FieldAttributes::Instance()
{
	static FieldAttributes attributes;
	return attributes;
}

void FieldAttributes::Mark(std::string_view typeName, std::string_view fieldName, Attribute attribute)
{
	std::vector<Attribute>& marks = m_marks[{std::string(typeName), std::string(fieldName)}];
	// The variant index is the marker's kind. A second GetComponentInChildrenAttribute therefore
	// replaces the first in its place, even with another child name.
	for (Attribute& existing : marks)
		if (existing.index() == attribute.index())
		{
			existing = std::move(attribute);
			return;
		}
	marks.push_back(std::move(attribute));
}

const std::vector<FieldAttributes::Attribute>& FieldAttributes::Of(std::string_view typeName,
                                                                   std::string_view fieldName) const
{
	// Shared empty list, so the returned reference stays valid for an unmarked field.
	static const std::vector<Attribute> none;
	const auto found = m_marks.find(std::pair<std::string, std::string>(typeName, fieldName));
	return found == m_marks.end() ? none : found->second;
}

std::vector<std::string> FieldAttributes::MarkedFields(std::string_view typeName) const
{
	std::vector<std::string> fields;
	// The map sorts by type, then field, which gives the name order.
	for (const auto& [key, marks] : m_marks)
		if (key.first == typeName && !marks.empty())
			fields.push_back(key.second);
	return fields;
}

} // namespace Korvo
