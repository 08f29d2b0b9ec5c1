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
	/// The optional row that puts list columns into partner groups, read by the class generator (CodeGen).
	static constexpr std::string_view FieldPartnersToken = "DB_FIELD_PARTNERS";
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
	/// A column type as the table classes of the original tool named it: "int", "float", "string", "enum" and
	/// so on in lower case, "Vector2", "Color", "GameObject" as they stand.
	static std::string GetVariableTypeFor(BasicFieldType type);
	/// The same with the enumeration's name for an enum column, as "List<...>" for a list column and
	/// "List<List<...>>" for a list of lists.
	static std::string GetVariableTypeFor(const FieldInfo& info);
	/// The engine-object column types, read as paths of resources: GameObject, Texture2D, Material, AudioClip.
	static bool IsEngineObjectType(BasicFieldType type);
	static bool IsEngineObjectType(std::string_view typeName);
	/// The default literal of a column type: "(0,0)" for Vector2, "(0,0,0)" for Vector3, "(0,0,0,0)" for Vector4
	/// and Color, "" for texts (and ULong and Enum, which carry the String bit) and engine objects, else "0".
	static std::string GetDefaultValueForType(BasicFieldType type);
	/// Whether the row class Row still has the columns of the sheet's header rows: the same names and types in
	/// the same order, the key and the skipped columns aside.
	template <class Row> static bool IsScriptColummEquls(const std::map<int, FieldInfo>& infos)
	{
		const auto& columns = Row::Columns();
		size_t index = 0;
		for (const auto& [column, info] : infos)
		{
			if (info.skip || info.name == "key")
				continue;
			if (index >= columns.size() || columns[index].info.name != info.name || !columns[index].info.SameType(info))
				return false;
			++index;
		}
		return index == columns.size();
	}

	/// Whether a cell holds the marker: surrounding blanks and case do not count, the same for the workbook reader,
	/// the import and the class generator.
	static bool IsToken(std::string_view cell, std::string_view token);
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
