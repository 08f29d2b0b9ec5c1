#pragma once

#include <string>

namespace Korvo
{

/// Field marker for the authoring tools: the field is filled with a component of its type found
/// on the object or below it, inactive objects included when IncludeInactive, and only on the
/// child named ChildName when one is given.
struct GetComponentInChildrenAttribute
{
	bool IncludeInactive = false;
	std::string ChildName;

	GetComponentInChildrenAttribute() = default;
	explicit GetComponentInChildrenAttribute(bool includeInactive) : IncludeInactive(includeInactive) {}
	explicit GetComponentInChildrenAttribute(std::string childName) : ChildName(std::move(childName)) {}
	bool operator==(const GetComponentInChildrenAttribute&) const = default;
};

} // namespace Korvo
