#pragma once

#include <string>

#include "Korvo/DB/BasicFieldType.h"

namespace Korvo::Table
{

/// One sheet column as its header rows describe it, or one column of a row class.
struct FieldInfo
{
	std::string name;
	BasicFieldType type = BasicFieldType::Undefined;
	std::string enumName;
	bool skip = false;
	bool isList = false;
	bool is2DList = false;
	/// The type word named no known type.
	bool isCustom = false;

	/// Whether two descriptors name the same value type (list shape and enumeration included).
	bool SameType(const FieldInfo& other) const
	{
		return type == other.type && isList == other.isList && is2DList == other.is2DList && enumName == other.enumName;
	}
	/// The type as a sheet writes it: "int", "list_string", "enum_MonsterGrade".
	std::string TypeWord() const;
};

} // namespace Korvo::Table
