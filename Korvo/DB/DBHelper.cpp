/*
 * Turns a sheet's text into column descriptors and typed values. CreateFieldInfos walks the header
 * rows and hands them to UpdateFieldInfo, which merges what they say into one descriptor per
 * column and passes type words on to ParseFieldType. The number readers all go through
 * ParseNumber, while vectors and colours are first cut into bracket groups, then into comma
 * pieces, and only then read as numbers. No state is kept between calls. A reader writes its
 * output only once the whole cell has been accepted, so a failed read leaves the caller's value
 * alone.
 */
#include "Korvo/DB/DBHelper.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "Korvo/DB/EnumNames.h"

namespace Korvo::Table
{

namespace
{
using Detail::EqualsIgnoreCase;
using Detail::Trim;

// Inside DBHelper's members the plain name TypeName finds the static method, not this struct, so
// they iterate over TypeNames without naming the entry type.
struct TypeName
{
	std::string_view name;
	BasicFieldType type;
};

// Serves both directions, number to name in TypeName and word to type in ParseFieldType. An enum
// member without an entry here would print as "Undefined" and could not be parsed.
constexpr TypeName TypeNames[] = {
    {"Undefined", BasicFieldType::Undefined},
    {"Bool", BasicFieldType::Bool},
    {"Int", BasicFieldType::Int},
    {"Float", BasicFieldType::Float},
    {"Double", BasicFieldType::Double},
    {"Long", BasicFieldType::Long},
    {"String", BasicFieldType::String},
    {"ULong", BasicFieldType::ULong},
    {"Enum", BasicFieldType::Enum},
    {"Vector2", BasicFieldType::Vector2},
    {"Vector3", BasicFieldType::Vector3},
    {"Vector4", BasicFieldType::Vector4},
    {"Color", BasicFieldType::Color},
    {"GameObject", BasicFieldType::GameObject},
    {"Texture2D", BasicFieldType::Texture2D},
    {"Material", BasicFieldType::Material},
    {"AudioClip", BasicFieldType::AudioClip},
};

// Drops each occurrence of part, not just a leading one. part must not be empty: an empty one
// would match at once without advancing, and the loop would not end.
std::string RemoveAll(std::string_view text, std::string_view part)
{
	std::string result;
	for (size_t at = 0; at < text.size();)
	{
		if (text.substr(at, part.size()) == part)
			at += part.size();
		else
			result.push_back(text[at++]);
	}
	return result;
}

bool IsMarker(std::string_view cell)
{
	return DBHelper::IsToken(cell, DBHelper::IgnoreToken) || DBHelper::IsToken(cell, DBHelper::IgnoreToken2);
}

/// from_chars for a whole trimmed text, a leading '+' allowed.
template <class T> bool ParseNumber(std::string_view cell, T& value)
{
	std::string_view text = Trim(cell);
	if (text.empty())
	{
		// A blank cell counts as a successful read of zero. Callers for which blank is not a
		// number must check that themselves, as ParseFieldType does.
		value = T{};
		return true;
	}
	// from_chars accepts a leading '-' but not a '+', so the plus is removed first.
	if (text.front() == '+')
		text.remove_prefix(1);
	T parsed{};
	const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
	// The end check rejects partly numeric text: "12abc" stops after "12", and "1.5" read as an
	// int stops at the point. Numbers out of range for T come back as an error.
	if (error != std::errc() || end != text.data() + text.size())
		return false;
	// from_chars also reads "inf" and "nan" for floating types; they are refused here.
	if constexpr (std::is_floating_point_v<T>)
		if (!std::isfinite(parsed))
			return false;
	value = parsed;
	return true;
}
} // namespace

std::string_view DBHelper::TypeName(BasicFieldType type)
{
	for (const auto& entry : TypeNames)
		if (entry.type == type)
			return entry.name;
	return "Undefined";
}

// The names row and the types row may come in either order. Rows before the first of them can mark
// columns to skip; ordinary rows between the two are ignored.
std::map<int, FieldInfo> DBHelper::CreateFieldInfos(const SheetGrid& grid)
{
	std::map<int, FieldInfo> infos;
	bool names = false;
	bool types = false;
	for (const auto& [index, cells] : grid)
	{
		// Once both header rows are read, the rest is data and must not influence the descriptors.
		if (names && types)
			break;
		if (cells.empty() || IsMarker(cells[0]))
			continue;
		if (IsToken(cells[0], FieldNameToken))
		{
			UpdateFieldInfo(cells, infos, FieldNameToken);
			names = true;
		}
		else if (IsToken(cells[0], FieldTypeToken))
		{
			UpdateFieldInfo(cells, infos, FieldTypeToken);
			types = true;
		}
		else if (!names && !types)
			UpdateFieldInfo(cells, infos, IgnoreToken);
	}
	return infos;
}

void DBHelper::UpdateFieldInfo(const std::vector<std::string>& cells, std::map<int, FieldInfo>& infos,
                               std::string_view token)
{
	for (size_t c = 0; c < cells.size(); ++c)
	{
		// Indexing creates the descriptor if needed, so the header rows can arrive in any order
		// and add to the same entry.
		FieldInfo& info = infos[static_cast<int>(c)];
		const std::string& cell = cells[c];
		if (token == FieldNameToken)
		{
			// Column 0 holds the row's token, not a name, so it gets the fixed name "key" and is
			// kept even if a skip row marked it.
			if (c == 0)
			{
				info.name = "key";
				info.skip = false;
			}
			else if (cell.empty())
				info.skip = true;
			else
				info.name = cell;
		}
		else if (token == FieldTypeToken)
		{
			if (c == 0)
			{
				info.type = BasicFieldType::String;
				info.skip = false;
			}
			else if (cell.empty())
				info.skip = true;
			else
				ParseFieldType(cell, info);
		}
		else if (IsMarker(cell))
			info.skip = true;
	}
}

// Peels prefixes from the outside in: "list_enum_Foo" sets isList, then enumName "Foo", and the
// remaining word "enum" is looked up. Prefixes are matched with exact case, while the type word
// ignores case.
bool DBHelper::ParseFieldType(std::string_view text, FieldInfo& info)
{
	std::string word(text);
	if (word.starts_with(ListPrefix))
	{
		word = RemoveAll(word, ListPrefix);
		info.isList = true;
	}
	else if (word.starts_with(List2DPrefix))
	{
		word = RemoveAll(word, List2DPrefix);
		info.is2DList = true;
	}
	if (word.find(EnumPrefix) != std::string::npos)
	{
		info.enumName = RemoveAll(word, EnumPrefix);
		word = "enum";
	}
	int number = -1;
	// The empty test matters because ParseNumber reads empty text as 0, which would match
	// Undefined; a bare "list_" must end up as a custom type instead. A number works like a name,
	// so "4" gives Float.
	const bool isNumber = ParseNumber(word, number) && !word.empty();
	for (const auto& entry : TypeNames)
		if (EqualsIgnoreCase(entry.name, word) || (isNumber && number == static_cast<int>(entry.type)))
		{
			info.type = entry.type;
			info.isCustom = false;
			return true;
		}
	info.type = BasicFieldType::Undefined;
	info.isCustom = true;
	return false;
}

std::string DBHelper::GetVariableTypeFor(BasicFieldType type)
{
	std::string name(TypeName(type));
	switch (type)
	{
	case BasicFieldType::Bool:
	case BasicFieldType::Int:
	case BasicFieldType::Float:
	case BasicFieldType::Double:
	case BasicFieldType::Long:
	case BasicFieldType::ULong:
	case BasicFieldType::String:
	case BasicFieldType::Enum:
		for (char& c : name)
			c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
		return name;
	default:
		return name;
	}
}

std::string DBHelper::GetVariableTypeFor(const FieldInfo& info)
{
	const std::string type = info.type == BasicFieldType::Enum ? info.enumName : GetVariableTypeFor(info.type);
	// isList is tested first, so it wins if a descriptor has both list flags set.
	if (info.isList)
		return "List<" + type + ">";
	if (info.is2DList)
		return "List<List<" + type + ">>";
	return type;
}

bool DBHelper::IsEngineObjectType(BasicFieldType type)
{
	return type == BasicFieldType::GameObject || type == BasicFieldType::Texture2D ||
	       type == BasicFieldType::Material || type == BasicFieldType::AudioClip;
}

// Compares with exact case, unlike the type words in ParseFieldType.
bool DBHelper::IsEngineObjectType(std::string_view typeName)
{
	for (const BasicFieldType type :
	     {BasicFieldType::GameObject, BasicFieldType::Texture2D, BasicFieldType::Material, BasicFieldType::AudioClip})
		if (typeName == TypeName(type))
			return true;
	return false;
}

std::string DBHelper::GetDefaultValueForType(BasicFieldType type)
{
	// Tests bits, not equality, so the enum's numbers matter: ULong is 9 (8+1) and Enum is 10
	// (8+2), and both contain String's 8. Renumbering a member can change its default.
	const auto has = [type](BasicFieldType bit) { return (static_cast<int>(type) & static_cast<int>(bit)) != 0; };
	if (has(BasicFieldType::Vector2))
		return "(0,0)";
	if (has(BasicFieldType::Vector3))
		return "(0,0,0)";
	if (has(BasicFieldType::Vector4))
		return "(0,0,0,0)";
	if (has(BasicFieldType::String))
		return "";
	if (has(BasicFieldType::Color))
		return "(0,0,0,0)";
	if (IsEngineObjectType(type))
		return "";
	return "0";
}

bool DBHelper::IsToken(std::string_view cell, std::string_view token)
{
	return EqualsIgnoreCase(Trim(cell), token);
}

bool DBHelper::IsMarkerRow(const std::vector<std::string>& cells)
{
	// Must come before cells[0] is read, which needs at least one cell.
	if (cells.empty())
		return true;
	const std::string_view first = Trim(cells[0]);
	return first.empty() || IsMarker(first) || IsToken(first, FieldNameToken) || IsToken(first, FieldTypeToken) ||
	       IsToken(first, FieldPartnersToken);
}

bool DBHelper::GetString(std::string_view cell, std::string& value)
{
	value = std::string(cell);
	return true;
}

bool DBHelper::GetInt(std::string_view cell, int& value)
{
	return ParseNumber(cell, value);
}

bool DBHelper::GetLong(std::string_view cell, int64_t& value)
{
	return ParseNumber(cell, value);
}

bool DBHelper::GetULong(std::string_view cell, uint64_t& value)
{
	return ParseNumber(cell, value);
}

bool DBHelper::GetFloat(std::string_view cell, float& value)
{
	return ParseNumber(cell, value);
}

bool DBHelper::GetDouble(std::string_view cell, double& value)
{
	return ParseNumber(cell, value);
}

bool DBHelper::GetBool(std::string_view cell, bool& value)
{
	const std::string_view text = Trim(cell);
	// Read as a 64-bit integer, so 2 or -1 is true, a blank cell is false, and "1.5" falls through
	// to the word test and fails.
	long long number = 0;
	if (ParseNumber(text, number))
	{
		value = number != 0;
		return true;
	}
	if (EqualsIgnoreCase(text, "true") || EqualsIgnoreCase(text, "false"))
	{
		value = EqualsIgnoreCase(text, "true");
		return true;
	}
	return false;
}

// found tells a blank cell (true, nothing written to out) from a parsed group. "()" yields no
// group yet is not blank, so it fails. Pieces beyond count are ignored, and plain "1,2" without
// brackets also counts as a group.
bool DBHelper::FirstGroupFloats(std::string_view cell, float* out, size_t count, bool& found)
{
	const auto groups = ParserListBrackets(cell);
	found = !groups.empty();
	if (!found)
		return Trim(cell).empty();
	const auto pieces = ParserList(groups.front());
	for (size_t k = 0; k < count; ++k)
	{
		out[k] = 0.0f;
		if (k < pieces.size() && !GetFloat(pieces[k], out[k]))
			return false;
	}
	return true;
}

bool DBHelper::GetVector2(std::string_view cell, SerializeVector2& value)
{
	float parts[2];
	bool found = false;
	if (!FirstGroupFloats(cell, parts, 2, found))
		return false;
	// For a blank cell parts was never filled, so value keeps what it had and the read still
	// succeeds.
	if (found)
		value = {parts[0], parts[1]};
	return true;
}

bool DBHelper::GetVector3(std::string_view cell, SerializeVector3& value)
{
	float parts[3];
	bool found = false;
	if (!FirstGroupFloats(cell, parts, 3, found))
		return false;
	if (found)
		value = {parts[0], parts[1], parts[2]};
	return true;
}

bool DBHelper::GetVector4(std::string_view cell, SerializeVector4& value)
{
	float parts[4];
	bool found = false;
	if (!FirstGroupFloats(cell, parts, 4, found))
		return false;
	if (found)
		value = {parts[0], parts[1], parts[2], parts[3]};
	return true;
}

bool DBHelper::GetColor(std::string_view cell, SerializeColor& value)
{
	const auto groups = ParserListBrackets(cell);
	if (groups.empty())
		return Trim(cell).empty();
	const auto pieces = ParserList(groups.front());
	float parts[4] = {};
	for (size_t k = 0; k < 4 && k < pieces.size(); ++k)
	{
		int byte = 0;
		if (!GetInt(pieces[k], byte) || byte < 0 || byte > 255)
			return false;
		// Scales a byte to 0..1: 255 gives 1.0 and 51 gives 0.2. With three pieces the fourth
		// component stays 0.
		parts[k] = static_cast<float>(byte) / 255.0f;
	}
	value = {parts[0], parts[1], parts[2], parts[3]};
	return true;
}

// The views point into the caller's text and are valid only as long as it lives. As empty pieces
// are dropped, positions shift: "1,,2" gives "1" and "2".
std::vector<std::string_view> DBHelper::ParserList(std::string_view cell)
{
	std::vector<std::string_view> pieces;
	while (true)
	{
		const auto comma = cell.find(',');
		const std::string_view piece = cell.substr(0, comma);
		if (!piece.empty())
			pieces.push_back(piece);
		if (comma == std::string_view::npos)
			return pieces;
		cell.remove_prefix(comma + 1);
	}
}

// Both brackets act as plain separators, with no check for pairing or nesting. For "(1,2)(3)" the
// cuts give "", "1,2", "", "3", and the blank ones are dropped. The views point into the caller's
// text.
std::vector<std::string_view> DBHelper::ParserListBrackets(std::string_view cell)
{
	std::vector<std::string_view> groups;
	while (!cell.empty())
	{
		const auto bracket = cell.find_first_of("()");
		const std::string_view piece = cell.substr(0, bracket);
		// Blanks between groups, "(1,2) (3,4)", separate them like nothing at all.
		if (!Trim(piece).empty())
			groups.push_back(piece);
		if (bracket == std::string_view::npos)
			break;
		cell.remove_prefix(bracket + 1);
	}
	return groups;
}

} // namespace Korvo::Table
