#include "Korvo/DB/Tools/CodeGen.h"

#include <initializer_list>
#include <set>

#include "Korvo/DB/DBHelper.h"
#include "Korvo/DB/EnumNames.h"
#include "Korvo/DB/Tools/CppNames.h"

namespace Korvo::Table
{
namespace
{
constexpr size_t LineWidth = 120;
/// Longer keys get no constant: their declaration would not fit the formatter's lines.
constexpr size_t MaxKeyConstant = 96;

std::string ScalarType(const FieldInfo& info)
{
	switch (info.type)
	{
	case BasicFieldType::Bool:
		return "bool";
	case BasicFieldType::Int:
		return "int";
	case BasicFieldType::Float:
		return "float";
	case BasicFieldType::Double:
		return "double";
	case BasicFieldType::Long:
		return "int64_t";
	case BasicFieldType::ULong:
		return "uint64_t";
	case BasicFieldType::Enum:
		return info.enumName;
	case BasicFieldType::Vector2:
		return "SerializeVector2";
	case BasicFieldType::Vector3:
		return "SerializeVector3";
	case BasicFieldType::Vector4:
		return "SerializeVector4";
	case BasicFieldType::Color:
		return "SerializeColor";
	case BasicFieldType::GameObject:
	case BasicFieldType::Texture2D:
	case BasicFieldType::Material:
	case BasicFieldType::AudioClip:
		// Named by their asset path and found through the resources when loaded.
		return std::string(DBHelper::TypeName(info.type)) + "Reference";
	default:
		return "std::string";
	}
}

bool ReturnsByValue(const FieldInfo& info)
{
	return !info.isList && !info.is2DList && info.type != BasicFieldType::String && ScalarType(info) != "std::string" &&
	       !DBHelper::IsEngineObjectType(info.type) && info.type != BasicFieldType::Vector2 &&
	       info.type != BasicFieldType::Vector3 && info.type != BasicFieldType::Vector4 &&
	       info.type != BasicFieldType::Color;
}

std::string Initializer(const FieldInfo& info)
{
	if (info.isList || info.is2DList)
		return "";
	switch (info.type)
	{
	case BasicFieldType::Bool:
		return " = false";
	case BasicFieldType::Int:
	case BasicFieldType::Long:
	case BasicFieldType::ULong:
		return " = 0";
	case BasicFieldType::Float:
		return " = 0.0f";
	case BasicFieldType::Double:
		return " = 0.0";
	case BasicFieldType::Enum:
		return " = " + info.enumName + "{}";
	default:
		return "";
	}
}

/// The columns a row base declares: every column but the key and the skipped ones.
std::vector<FieldInfo> Declared(const std::vector<FieldInfo>& fields)
{
	std::vector<FieldInfo> declared;
	for (const FieldInfo& field : fields)
		if (!field.skip && field.name != "key")
			declared.push_back(field);
	return declared;
}

std::string Includes(const std::vector<FieldInfo>& fields, std::string_view folder)
{
	std::set<std::string> system = {"<string>", "<string_view>", "<vector>"};
	std::set<std::string> project = {"\"Korvo/DB/ITableData.h\"", "\"Korvo/DB/TableColumn.h\""};
	for (const FieldInfo& field : fields)
	{
		if (field.type == BasicFieldType::Long || field.type == BasicFieldType::ULong)
			system.insert("<cstdint>");
		if (field.type == BasicFieldType::Enum)
			project.insert("\"" + std::string(folder) + field.enumName + ".h\"");
		if (DBHelper::IsEngineObjectType(field.type))
			project.insert("\"Korvo/DB/ResourceReference.h\"");
		if (field.type >= BasicFieldType::Vector2 && field.type <= BasicFieldType::Color)
			project.insert("\"Korvo/Save/Serialize" + std::string(DBHelper::TypeName(field.type)) + ".h\"");
	}
	std::string text;
	for (const std::string& include : system)
		text += "#include " + include + "\n";
	text += "\n";
	for (const std::string& include : project)
		text += "#include " + include + "\n";
	return text;
}

std::string CommentBlock(std::string_view prefix, std::string_view text)
{
	std::string block;
	for (const std::string& line : CppNames::CommentLines(prefix, text, LineWidth))
		block += line + "\n";
	return block;
}

/// The sheet's row that starts with the marker, with its grid index; null when there is none.
std::pair<int, const std::vector<std::string>*> HeaderRow(const SheetFile& sheet, std::string_view token)
{
	for (const auto& [index, cells] : sheet.grid)
		if (!cells.empty() && DBHelper::IsToken(cells[0], token))
			return {index, &cells};
	return {-1, nullptr};
}

/// "sheet Room, cell C4 (DB_FIELD_NAMES): "<text>" <problem>".
void AddCellError(const SheetFile& sheet, int row, size_t column, std::string_view token, std::string_view text,
                  std::string_view problem, TableErrors& errors)
{
	const int line = row >= 0 && static_cast<size_t>(row) < sheet.lines.size() ? sheet.lines[row] : row + 1;
	errors.Add("sheet " + sheet.name + ", cell " + CppNames::ColumnLetters(column) + std::to_string(line) + " (" +
	           std::string(token) + "): " + TableErrors::Quote(text) + " " + std::string(problem));
}

/// Members every row class has; a column of that name would collide with them.
bool IsRowMember(std::string_view name)
{
	static const std::set<std::string_view> members = {"key",     "Key",       "SetKey",     "Columns",
	                                                   "SetData", "TableName", "Initialize", "ITableData"};
	return members.contains(name);
}

void CheckColumnNames(const SheetFile& sheet, const SerializeTableSchema& schema, TableErrors& errors)
{
	const int namesIndex = HeaderRow(sheet, DBHelper::FieldNameToken).first;
	const auto [typesIndex, types] = HeaderRow(sheet, DBHelper::FieldTypeToken);
	std::set<std::string> seen;
	for (size_t c = 1; c < schema.fieldInfos.size(); ++c)
	{
		const FieldInfo& info = schema.fieldInfos[c];
		if (info.skip)
			continue;
		if (!CppNames::IsName(info.name))
			AddCellError(sheet, namesIndex, c, DBHelper::FieldNameToken, info.name, CppNames::NameRule, errors);
		else if (IsRowMember(info.name))
			AddCellError(sheet, namesIndex, c, DBHelper::FieldNameToken, info.name,
			             "is a name every row class has for itself", errors);
		else if (!seen.insert(info.name).second)
			AddCellError(sheet, namesIndex, c, DBHelper::FieldNameToken, info.name, "names a second column", errors);
		if (info.type == BasicFieldType::Enum && !CppNames::IsName(info.enumName))
			AddCellError(sheet, typesIndex, c, DBHelper::FieldTypeToken,
			             types && c < types->size() ? (*types)[c] : info.enumName,
			             "names an enumeration that " + std::string(CppNames::NameRule), errors);
	}
}

/// Column name -> partner group, from the optional partner row.
std::map<std::string, std::string> Partners(const SheetFile& sheet, const SerializeTableSchema& schema,
                                            TableErrors& errors)
{
	std::map<std::string, std::string> partners;
	const auto [index, cells] = HeaderRow(sheet, DBHelper::FieldPartnersToken);
	if (!cells)
		return partners;
	for (size_t c = 1; c < cells->size(); ++c)
	{
		const std::string& group = (*cells)[c];
		if (group.empty() || c >= schema.fieldInfos.size() || schema.fieldInfos[c].skip)
			continue;
		const FieldInfo& info = schema.fieldInfos[c];
		if (!CppNames::IsName(group))
			AddCellError(sheet, index, c, DBHelper::FieldPartnersToken, group, CppNames::NameRule, errors);
		else if (!info.isList && !info.is2DList)
			AddCellError(sheet, index, c, DBHelper::FieldPartnersToken, group,
			             "puts a column that holds no list into a partner group", errors);
		else
			partners[info.name] = group;
	}
	return partners;
}
} // namespace

std::string CodeGen::Banner(std::string_view sheets, bool several)
{
	return CommentBlock("// ", "Generated by korvo-tables from " + std::string(sheets) + ". Edit the sheet" +
	                               (several ? "s" : "") +
	                               ", not this file: korvo-tables generate --overwrite (see sheets/README.md) "
	                               "rewrites it.");
}

std::string CodeGen::CppType(const FieldInfo& info)
{
	if (info.isList)
		return "std::vector<" + ScalarType(info) + ">";
	if (info.is2DList)
		return "std::vector<std::vector<" + ScalarType(info) + ">>";
	return ScalarType(info);
}

std::vector<std::string> CodeGen::Comments(const SheetFile& sheet)
{
	std::vector<std::string> comments;
	for (const auto& [row, cells] : sheet.grid)
	{
		if (!cells.empty() && DBHelper::IsToken(cells[0], DBHelper::FieldNameToken))
			break;
		if (cells.size() > 1 && DBHelper::IsToken(cells[0], DBHelper::IgnoreToken2) && !cells[1].empty())
			comments.push_back(cells[1]);
	}
	return comments;
}

bool CodeGen::CodeGenSheet(const SheetFile& sheet, const SerializeTableSchema& schema, std::string_view folder,
                           std::vector<GeneratedFile>& files, TableErrors& errors)
{
	const size_t before = errors.Count();
	if (!CppNames::IsName(sheet.name))
		errors.Add("sheet " + TableErrors::Quote(sheet.name) + ": the sheet name names the table's classes and " +
		           std::string(CppNames::NameRule));
	CheckColumnNames(sheet, schema, errors);
	const auto partners = Partners(sheet, schema, errors);
	if (errors.Count() != before)
		return false;
	for (GeneratedFile& file : CodeGenBaseDBData(sheet.name, schema.fieldInfos, partners, Comments(sheet), folder))
		files.push_back(std::move(file));
	files.push_back(CodeGenDBData(sheet.name, folder));
	return true;
}

std::vector<GeneratedFile> CodeGen::CodeGenBaseDBData(std::string_view tableName, const std::vector<FieldInfo>& fields,
                                                      const std::map<std::string, std::string>& partners,
                                                      const std::vector<std::string>& comments, std::string_view folder)
{
	const std::string name(tableName);
	const std::string className = "BaseTable" + name + "Data";
	const std::string banner = Banner("the sheet " + name, false);
	const std::vector<FieldInfo> declared = Declared(fields);
	std::string header =
	    "#pragma once\n\n" + banner + "\n" + Includes(declared, folder) + "\nnamespace Korvo::Table\n{\n\n";
	// The comment rows are one text, broken into rows only to fit the sheet's width.
	std::string comment = "The columns of the table " + name + ".";
	for (const std::string& row : comments)
		comment += " " + row;
	header += CommentBlock("/// ", comment);
	header += "class " + className + " : public ITableData\n{\npublic:\n";
	header += "\tstatic constexpr std::string_view TableName = \"" + name + "\";\n\n";
	header += "\tusing ITableData::ITableData;\n\n";
	header += "\t/// The columns in sheet order, after the key.\n";
	header += "\tstatic const std::vector<TableColumn<" + className + ">>& Columns();\n";
	header += "\tvoid SetData(const std::vector<std::string>& cells, TableErrors& errors) override;\n";
	header += declared.empty() ? "" : "\n";
	for (const FieldInfo& field : declared)
	{
		const std::string type = CppType(field);
		header += ReturnsByValue(field) ? "\t" + type : "\tconst " + type + "&";
		header += " " + field.name + "() const { return _" + field.name + "; }\n";
	}
	header += "\nprivate:\n";
	for (const FieldInfo& field : declared)
		header += "\t" + CppType(field) + " _" + field.name + Initializer(field) + ";\n";
	header += "};\n\n} // namespace Korvo::Table\n";

	std::string source = "#include \"" + std::string(folder) + className + ".h\"\n\n" + banner +
	                     "\n#include \"Korvo/DB/TableRowCodec.h\"\n\nnamespace Korvo::Table\n{\n\n";
	source += "const std::vector<TableColumn<" + className + ">>& " + className + "::Columns()\n{\n";
	// The formatter would pack short columns several to a line; the generator keeps one a line.
	source += "\t// One column a line, as the generator writes them.\n\t// clang-format off\n";
	source += "\tstatic const std::vector<TableColumn<" + className + ">> columns = {";
	source += declared.empty() ? "" : "\n";
	for (const FieldInfo& field : declared)
	{
		const auto group = partners.find(field.name);
		source += "\t    MakeColumn(\"" + field.name + "\", &" + className + "::_" + field.name;
		source += group == partners.end() ? "),\n" : ", \"" + group->second + "\"),\n";
	}
	source += declared.empty() ? "};\n" : "\t};\n";
	source += "\t// clang-format on\n";
	source += "\treturn columns;\n}\n\n";
	source += "void " + className + "::SetData(const std::vector<std::string>& cells, TableErrors& errors)\n{\n";
	source += "\tTableRowCodec<" + className + ">::SetData(*this, cells, errors);\n}\n\n} // namespace Korvo::Table\n";
	return {{className + ".h", header, false}, {className + ".cpp", source, false}};
}

GeneratedFile CodeGen::CodeGenDBData(std::string_view tableName, std::string_view folder)
{
	const std::string name(tableName);
	// The includes in the order the formatter sorts them.
	std::set<std::string> includes = {"Korvo/DB/ITable.h", std::string(folder) + "BaseTable" + name + "Data.h"};
	std::string text = "#pragma once\n\n";
	for (const std::string& include : includes)
		text += "#include \"" + include + "\"\n";
	text += "\n";
	text += "namespace Korvo::Table\n{\n\n/// A row of the table " + name + ".\n";
	text += "class Table" + name + "Data : public BaseTable" + name + "Data\n{\npublic:\n";
	text += "\tusing BaseTable" + name + "Data::BaseTable" + name + "Data;\n};\n\n";
	text += "using Table" + name + " = ITable<Table" + name + "Data>;\n\n} // namespace Korvo::Table\n";
	return {"Table" + name + "Data.h", text, true};
}

namespace
{
/// Whether every name is a C++ name; each one that is not is refused in `errors`.
bool AcceptNames(std::initializer_list<std::string_view> names, TableErrors& errors)
{
	bool accepted = true;
	for (const std::string_view name : names)
		if (!CppNames::IsName(name))
		{
			errors.Add("class name \"" + std::string(name) + "\" is refused: " + std::string(CppNames::NameRule));
			accepted = false;
		}
	return accepted;
}
} // namespace

bool CodeGen::CodeGenDBAssetData(std::string_view className, std::string_view dataTypeName, std::string_view folder,
                                 GeneratedFile& file, TableErrors& errors)
{
	if (!AcceptNames({className, dataTypeName}, errors))
		return false;
	const std::string name(className), data(dataTypeName);
	std::string text = "#pragma once\n\n#include \"Korvo/DB/ITable.h\"\n#include \"" + std::string(folder) + data +
	                   ".h\"\n\nnamespace Korvo::Table\n{\n\n";
	text += "/// The table asset of the rows " + data + ".\nusing " + name + " = ITable<" + data + ">;\n\n";
	text += "} // namespace Korvo::Table\n";
	file = {name + ".h", text, false};
	return true;
}

bool CodeGen::CodeGenSampleBaseDBData(std::string_view className, GeneratedFile& file, TableErrors& errors)
{
	if (!AcceptNames({className}, errors))
		return false;
	const std::string name(className);
	std::string text = "#pragma once\n\n#include <string>\n#include <vector>\n\n#include \"Korvo/DB/ITableData.h\"\n"
	                   "#include \"Korvo/DB/TableErrors.h\"\n\nnamespace Korvo::Table\n{\n\n";
	text += "/// A row base without columns: its rows are their keys alone.\nclass " + name +
	        " : public ITableData\n{\npublic:\n\tusing ITableData::ITableData;\n\n";
	text += "\tvoid SetData(const std::vector<std::string>&, TableErrors&) override {}\n};\n\n";
	text += "} // namespace Korvo::Table\n";
	file = {name + ".h", text, false};
	return true;
}

namespace
{
/// The accessor's class: the schema name with every "Table" taken out.
std::string AccessorName(std::string_view schemaName)
{
	std::string name(schemaName);
	for (size_t at; (at = name.find("Table")) != std::string::npos;)
		name.erase(at, 5);
	return name;
}

std::string AccessFileName(std::string_view schemaName, std::string_view prefix)
{
	return std::string(prefix) + "TableAccess_" + std::string(schemaName);
}

bool AcceptAccessNames(std::string_view schemaName, std::string_view dataClassName, std::string_view prefix,
                       TableErrors& errors)
{
	return AcceptNames({AccessorName(schemaName), dataClassName, std::string(prefix) + "TableAccess"}, errors);
}
} // namespace

bool CodeGen::CodeGenTableAccess(std::string_view schemaName, std::string_view dataClassName, std::string_view prefix,
                                 std::string_view folder, GeneratedFile& file, TableErrors& errors)
{
	if (!AcceptAccessNames(schemaName, dataClassName, prefix, errors))
		return false;
	const std::string name = AccessorName(schemaName), fileName = AccessFileName(schemaName, prefix);
	std::string text = "#pragma once\n\n#include \"" + std::string(folder) + fileName + "_Extensions.h\"\n\n";
	text += "namespace Korvo::Table::" + std::string(prefix) + "TableAccess\n{\n\n";
	text += "/// The static entry of the table " + std::string(schemaName) + "; the hand-written additions are in " +
	        name + "Extensions.\nclass " + name + " : public " + name + "Extensions\n{\n};\n\n";
	text += "} // namespace Korvo::Table::" + std::string(prefix) + "TableAccess\n";
	file = {fileName + ".h", text, false};
	return true;
}

bool CodeGen::CodeGenTableAccessExtensions(std::string_view schemaName, std::string_view dataClassName,
                                           std::string_view prefix, std::string_view folder, GeneratedFile& file,
                                           TableErrors& errors)
{
	if (!AcceptAccessNames(schemaName, dataClassName, prefix, errors))
		return false;
	const std::string name = AccessorName(schemaName), data(dataClassName);
	std::string text =
	    "#pragma once\n\n#include \"Korvo/DB/TableAccessor.h\"\n#include \"" + std::string(folder) + data + ".h\"\n\n";
	text += "namespace Korvo::Table::" + std::string(prefix) + "TableAccess\n{\n\n";
	text +=
	    "/// What the accessor " + name + " adds to the table's lookups, written by hand (indexes over the rows).\n";
	text += "class " + name + "Extensions : public TableAccessor<" + data + ">\n{\n};\n\n";
	text += "} // namespace Korvo::Table::" + std::string(prefix) + "TableAccess\n";
	file = {AccessFileName(schemaName, prefix) + "_Extensions.h", text, true};
	return true;
}

GeneratedFile CodeGen::CodeGenKorvoUserContextClient()
{
	return {
	    "KorvoUserContextClient.h",
	    "#pragma once\n\n#include \"Korvo/Core/KorvoUserContext.h\"\n\nnamespace Korvo::Table\n{\n\n"
	    "/// The app's user context (the Client context of KorvoContext). This app keeps no texts of its own: it has "
	    "no\n/// localisation table and no localiser.\n"
	    "class KorvoUserContextClient : public KorvoUserContext\n{\npublic:\n"
	    "\tconst ITable<void>* TableLocalize() const override { return nullptr; }\n"
	    "\tILocalize* Localize() override { return nullptr; }\n};\n\n} // namespace Korvo::Table\n",
	    true};
}

namespace
{
std::string SheetList(const std::vector<SerializeTableSchema>& schemas)
{
	std::string list = schemas.size() == 1 ? "the sheet " : "the sheets ";
	for (size_t i = 0; i < schemas.size(); ++i)
		list += (i == 0 ? "" : i + 1 == schemas.size() ? " and " : ", ") + schemas[i].sheetName;
	return list;
}

std::string ConstantsClass(std::string_view className, const std::vector<std::string>& values, std::string_view comment,
                           std::string_view banner)
{
	std::string text =
	    "#pragma once\n\n" + std::string(banner) + "\n#include <string_view>\n\nnamespace Korvo::Table\n{\n\n";
	text += CommentBlock("/// ", comment) + "class " + std::string(className) + "\n{\npublic:\n";
	std::set<std::string> written;
	for (const std::string& value : values)
		if (written.insert(value).second)
		{
			// Broken after "=" where the formatter breaks it: a tab counts 4 columns.
			const std::string declaration = "static constexpr std::string_view " + value + " =";
			const std::string literal = "\"" + value + "\";";
			text += 4 + declaration.size() + 1 + literal.size() > LineWidth
			            ? "\t" + declaration + "\n\t    " + literal + "\n"
			            : "\t" + declaration + " " + literal + "\n";
		}
	text += "};\n\n} // namespace Korvo::Table\n";
	return text;
}
} // namespace

GeneratedFile CodeGen::CodeGenDBKeys(const KeyClass& keyClass, const std::vector<SerializeTableSchema>& schemas)
{
	const std::set<std::string> leaveOut(keyClass.leaveOut.begin(), keyClass.leaveOut.end());
	std::vector<std::string> keys;
	for (const SerializeTableSchema& schema : schemas)
		for (const SerializeTableSheetRow& row : schema.rows)
		{
			if (DBHelper::IsMarkerRow(row.datas))
				continue;
			const std::string key(Detail::Trim(row.datas[0]));
			if (CppNames::IsName(key) && key.size() <= MaxKeyConstant && !leaveOut.contains(key))
				keys.push_back(key);
		}
	std::string comment = "The row keys of " + SheetList(schemas) + ", each named as its value";
	for (size_t i = 0; i < keyClass.leaveOut.size(); ++i)
		comment += (i == 0 ? ", but for " : i + 1 == keyClass.leaveOut.size() ? " and " : ", ") + keyClass.leaveOut[i];
	comment += ". The assets, not these constants, decide which rows exist.";
	return {keyClass.name + ".h",
	        ConstantsClass(keyClass.name, keys, comment, Banner(SheetList(schemas), schemas.size() > 1)), false};
}

GeneratedFile CodeGen::CodeGenDBSchemaKeys(std::string_view className, const std::vector<SerializeTableSchema>& schemas)
{
	std::vector<std::string> names;
	for (const SerializeTableSchema& schema : schemas)
		names.push_back(schema.sheetName);
	return {std::string(className) + ".h",
	        ConstantsClass(className, names, "The sheet names of the tables, each named as its value.",
	                       Banner(SheetList(schemas), schemas.size() > 1)),
	        false};
}

} // namespace Korvo::Table
