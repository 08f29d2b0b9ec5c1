/*
 * Rebuilds a sheet's type word from a descriptor: type names are lower-cased, enumeration names
 * keep their case, and a list prefix goes in front, as in "list_vector2".
 */
#include "Korvo/DB/FieldInfo.h"

#include "Korvo/DB/DBHelper.h"

namespace Korvo::Table
{

std::string FieldInfo::TypeWord() const
{
	std::string word;
	if (type == BasicFieldType::Enum)
		word = std::string(DBHelper::EnumPrefix) + enumName;
	else
		for (char c : DBHelper::TypeName(type))
			word.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
	if (isList)
		return std::string(DBHelper::ListPrefix) + word;
	if (is2DList)
		return std::string(DBHelper::List2DPrefix) + word;
	return word;
}

} // namespace Korvo::Table
