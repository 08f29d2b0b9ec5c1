#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/FieldInfo.h"
#include "Korvo/Save/SerializableDictionary.h"
#include "Korvo/Save/SerializeColor.h"
#include "Korvo/Save/SerializeVector2.h"
#include "Korvo/Save/SerializeVector3.h"
#include "Korvo/Save/SerializeVector4.h"

namespace Korvo::Table
{

/// A sheet as the import reads it: row index (0-based) to the row's cell texts.
using SheetGrid = SerializeDictionaryInt<SerializeList<std::string>>;

/// The sheet format: header rows, type words and the cell readers.
///
/// Every cell reader takes the cell text and the field, which holds its fallback; it answers true when the cell
/// was read (an empty cell reads as the type's empty value) and false, leaving the field as it was, when the text
/// is not a value of that type. Numbers are read the same way on every machine ("1.5", never "1,5").
class DBHelper
{
public:
	static constexpr std::string_view FieldNameToken = "DB_FIELD_NAMES";
	static constexpr std::string_view FieldTypeToken = "DB_FIELD_TYPES";
	static constexpr std::string_view IgnoreToken = "DB_IGNORE";
	static constexpr std::string_view IgnoreToken2 = "//";
	static constexpr std::string_view ListPrefix = "list_";
	static constexpr std::string_view List2DPrefix = "list2d_";
	static constexpr std::string_view EnumPrefix = "enum_";

	/// The column descriptors from the header rows: the names row, the types row, and the skip rows above them.
	static std::map<int, FieldInfo> CreateFieldInfos(const SheetGrid& grid);
	/// Applies one header row; token is FieldNameToken, FieldTypeToken or IgnoreToken (a skip row).
	static void UpdateFieldInfo(const std::vector<std::string>& cells, std::map<int, FieldInfo>& infos,
	                            std::string_view token);
	/// Fills the type fields of the descriptor from a type cell; false when the word names no type.
	static bool ParseFieldType(std::string_view text, FieldInfo& info);
	/// The member name of a type ("Int", "Vector2").
	static std::string_view TypeName(BasicFieldType type);
	/// A row that holds no data: no cells, or a first cell that is a marker or empty.
	static bool IsMarkerRow(const std::vector<std::string>& cells);

	static bool GetString(std::string_view cell, std::string& value);
	static bool GetInt(std::string_view cell, int& value);
	static bool GetLong(std::string_view cell, int64_t& value);
	static bool GetULong(std::string_view cell, uint64_t& value);
	static bool GetFloat(std::string_view cell, float& value);
	static bool GetDouble(std::string_view cell, double& value);
	/// An integer (non-zero is true) or "true"/"false" in any case.
	static bool GetBool(std::string_view cell, bool& value);
	/// The first bracket group, "(1.5,2)"; missing components are 0.
	static bool GetVector2(std::string_view cell, SerializeVector2& value);
	static bool GetVector3(std::string_view cell, SerializeVector3& value);
	static bool GetVector4(std::string_view cell, SerializeVector4& value);
	/// The first bracket group of bytes 0-255, "(255,0,0,255)"; missing components are 0.
	static bool GetColor(std::string_view cell, SerializeColor& value);

	/// The pieces between commas, empty pieces dropped, not trimmed ("a, b" gives "a" and " b").
	static std::vector<std::string_view> ParserList(std::string_view cell);
	/// The bracket groups of a cell: "(1,2)(3)" gives "1,2" and "3"; a "," between two groups is a group of its own.
	static std::vector<std::string_view> ParserListBrackets(std::string_view cell);

private:
	/// The numbers of the first bracket group into out[0..count); false on a piece that is no number.
	static bool FirstGroupFloats(std::string_view cell, float* out, size_t count, bool& found);
};

} // namespace Korvo::Table
