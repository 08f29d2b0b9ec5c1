#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Korvo/Core/AddComponentAttribute.h"
#include "Korvo/Core/AttachPropertyAttribute.h"
#include "Korvo/Core/FindObjectOfTypeAttribute.h"
#include "Korvo/Core/GetComponentAttribute.h"
#include "Korvo/Core/GetComponentInChildrenAttribute.h"

namespace Korvo
{

/// The markers put on fields of registered types, by type name and field name, for the
/// authoring tools to read. A type marks its fields where it registers them.
class FieldAttributes
{
public:
	using Attribute = std::variant<GetComponentAttribute, AttachPropertyAttribute, GetComponentInChildrenAttribute,
	                               AddComponentAttribute, FindObjectOfTypeAttribute>;

	static FieldAttributes& Instance();

	/// Adds a marker to the field; a marker of the same kind already there is replaced.
	void Mark(std::string_view typeName, std::string_view fieldName, Attribute attribute);
	/// The markers of the field, in the order they were added; empty for an unmarked field.
	const std::vector<Attribute>& Of(std::string_view typeName, std::string_view fieldName) const;
	/// The field's marker of kind A, or null.
	template <class A> const A* Find(std::string_view typeName, std::string_view fieldName) const
	{
		for (const Attribute& attribute : Of(typeName, fieldName))
			if (const A* found = std::get_if<A>(&attribute))
				return found;
		return nullptr;
	}
	/// The marked fields of a type, in name order.
	std::vector<std::string> MarkedFields(std::string_view typeName) const;

private:
	std::map<std::pair<std::string, std::string>, std::vector<Attribute>, std::less<>> m_marks;
};

} // namespace Korvo
