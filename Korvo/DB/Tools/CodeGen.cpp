/*
 * Turns sheet schemas and class names into the text of C++ files and writes such files to disk.
 * The generators that take a TableErrors check their names first, collect the problems there and,
 * when they refuse, return false with their output argument left as it was. File text is filled
 * from templates and assembled by CodeGenBase, which adds the includes and the namespace and
 * breaks long lines last. Nothing reaches the disk until WriteFile is given a GeneratedFile, whose
 * hand-edited mark keeps an existing file from being replaced.
 */
#include "Korvo/DB/Tools/CodeGen.h"

#include <algorithm>
#include <initializer_list>
#include <set>

#include "Korvo/DB/DBHelper.h"
#include "Korvo/DB/EnumNames.h"
#include "Korvo/DB/Tools/CodeGenConstants.h"
#include "Korvo/DB/Tools/CppNames.h"
#include "engine/platform/Storage.h"

namespace Korvo::Table
{
namespace
{
using Templates = CodeGenConstants;
// A pointer to the one static function: an overload of Templates::Fill would make this address
// ambiguous, and default arguments cannot be used through it.
constexpr auto Fill = &Templates::Fill;

// Shared by CommentBlock, ConstantLine and BreakLongLines, which must agree on it; a different
// value in one of them would give files the formatter changes again.
constexpr size_t LineWidth = 120;
/// The columns a tab takes for the formatter.
constexpr size_t TabWidth = 4;
/// Longer keys get no constant: their declaration would not fit the formatter's lines.
constexpr size_t MaxKeyConstant = 96;

// For a list column this is the type of one element; CppType wraps it in the list type. Types
// without a case of their own become std::string.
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

// Decides the getter's return type: numbers, bools and enumerations come back by value, everything
// else as a const reference to the field.
bool ReturnsByValue(const FieldInfo& info)
{
	// Comparing the text of the scalar type also catches the types that ScalarType maps to
	// std::string by default, not just String itself.
	return !info.isList && !info.is2DList && info.type != BasicFieldType::String && ScalarType(info) != "std::string" &&
	       !DBHelper::IsEngineObjectType(info.type) && info.type != BasicFieldType::Vector2 &&
	       info.type != BasicFieldType::Vector3 && info.type != BasicFieldType::Vector4 &&
	       info.type != BasicFieldType::Color;
}

/// The initial value of a column's field; empty for the types whose default is their initial value.
std::string Initializer(const FieldInfo& info)
{
	// The type of a list column is that of its elements, so without this test a list of int would
	// be given 0 as its initial value.
	if (info.isList || info.is2DList)
		return "";
	switch (info.type)
	{
	case BasicFieldType::Bool:
		return "false";
	case BasicFieldType::Int:
	case BasicFieldType::Long:
	case BasicFieldType::ULong:
		return "0";
	case BasicFieldType::Float:
		return "0.0f";
	case BasicFieldType::Double:
		return "0.0";
	case BasicFieldType::Enum:
		// Empty braces give the enumeration's zero value, even when no enumerator has it.
		return info.enumName + "{}";
	default:
		return "";
	}
}

/// The columns a row base declares: every column but the key and the skipped ones.
std::vector<FieldInfo> Declared(const std::vector<FieldInfo>& fields)
{
	// The sheet's column order is kept, and the getters, fields and column entries of the row base
	// follow it.
	std::vector<FieldInfo> declared;
	for (const FieldInfo& field : fields)
		if (!field.skip && field.name != "key")
			declared.push_back(field);
	return declared;
}

/// The include lines as the formatter sorts them: the standard and outside libraries ("<...>") first, then a
/// blank line and the project's headers.
std::string IncludeBlocks(const std::vector<std::string>& headers)
{
	// The sets sort the headers and drop duplicates, so callers may list a header once per column
	// that needs it.
	std::set<std::string> libraries, project;
	for (const std::string& header : headers)
		(header.starts_with('<') ? libraries : project).insert(header);
	std::string text;
	for (const std::string& header : libraries)
		text += CodeGen::IncludeLine(header);
	// The blank line separates two blocks, so it is left out when either one is empty.
	if (!libraries.empty() && !project.empty())
		text += "\n";
	for (const std::string& header : project)
		text += CodeGen::IncludeLine(header);
	return text;
}

// Collects the headers for the generated row base. Repeats are fine, since IncludeBlocks drops
// them. The folder is put straight in front of the file name, so it has to end with its separator.
std::vector<std::string> RowBaseHeaders(const std::vector<FieldInfo>& fields, std::string_view folder)
{
	std::vector<std::string> headers = {"<string>", "<string_view>", "<vector>", "Korvo/DB/ITableData.h",
	                                    "Korvo/DB/TableColumn.h"};
	for (const FieldInfo& field : fields)
	{
		if (field.type == BasicFieldType::Long || field.type == BasicFieldType::ULong)
			headers.push_back("<cstdint>");
		if (field.type == BasicFieldType::Enum)
			headers.push_back(std::string(folder) + field.enumName + ".h");
		if (DBHelper::IsEngineObjectType(field.type))
			headers.push_back("Korvo/DB/ResourceReference.h");
		// The range test relies on the vector types and Color standing next to each other in
		// BasicFieldType; a value added between them would be given a Serialize header too.
		if (field.type >= BasicFieldType::Vector2 && field.type <= BasicFieldType::Color)
			headers.push_back("Korvo/Save/Serialize" + std::string(DBHelper::TypeName(field.type)) + ".h");
	}
	return headers;
}

std::string FileName(std::string_view className, std::string_view extension = Templates::HeaderExtension)
{
	return Fill(Templates::ClassFileNameFormat, {{"Class", className}, {"Extension", extension}});
}

/// A member line of a class body.
std::string Member(std::string_view declaration)
{
	return std::string(Templates::IndentLevel1) + std::string(declaration);
}

/// A constant with its value, broken after "=" where the formatter breaks it.
std::string ConstantLine(std::string_view type, std::string_view name, std::string_view value)
{
	// With the tab and newline included, a line of 118 characters counts 4 + 118 - 2 = 120 and
	// stays whole, while one of 119 counts 121 and is broken.
	const std::string line = Member(
	    Fill(Templates::PublicConstTypeNameValue, {{"Type", type}, {"Name", name}, {"Break", " "}, {"Value", value}}));
	// The line without its tab and its line break, the tab counted as the formatter counts it.
	if (TabWidth + line.size() - 2 <= LineWidth)
		return line;
	const std::string lineBreak =
	    "\n" + std::string(Templates::IndentLevel1) + std::string(Templates::ContinuationIndent);
	return Member(Fill(Templates::PublicConstTypeNameValue,
	                   {{"Type", type}, {"Name", name}, {"Break", lineBreak}, {"Value", value}}));
}

// Adds the quotes and escapes nothing, so the text must hold no quote, backslash or line break.
std::string Quoted(std::string_view text)
{
	return "\"" + std::string(text) + "\"";
}

// Ends each line with a newline, so the caller can append the commented declaration directly.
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
	// The first matching row wins. The pointer leads into the sheet's grid, so it is good only as
	// long as the sheet lives and its grid is unchanged.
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

// Reports the columns whose names cannot become members of the row class. It goes on after a
// problem, so one run lists the problems of all columns.
void CheckColumnNames(const SheetFile& sheet, const SerializeTableSchema& schema, TableErrors& errors)
{
	const int namesIndex = HeaderRow(sheet, DBHelper::FieldNameToken).first;
	const auto [typesIndex, types] = HeaderRow(sheet, DBHelper::FieldTypeToken);
	std::set<std::string> seen;
	// Column 0 holds the row markers and the keys, so the columns with values start at 1.
	for (size_t c = 1; c < schema.fieldInfos.size(); ++c)
	{
		const FieldInfo& info = schema.fieldInfos[c];
		if (info.skip)
			continue;
		// The chain gives a column at most one error about its name. Only names that pass the
		// first two tests enter `seen`; with columns damage, range, damage the third fails to
		// insert and is reported.
		if (!CppNames::IsName(info.name))
			AddCellError(sheet, namesIndex, c, DBHelper::FieldNameToken, info.name, CppNames::NameRule, errors);
		else if (IsRowMember(info.name))
			AddCellError(sheet, namesIndex, c, DBHelper::FieldNameToken, info.name,
			             "is a name every row class has for itself", errors);
		else if (!seen.insert(info.name).second)
			AddCellError(sheet, namesIndex, c, DBHelper::FieldNameToken, info.name, "names a second column", errors);
		// Tested apart from the name, so a column can be reported for both. The message quotes the
		// type cell as the sheet has it and uses the parsed enumeration name only when that cell
		// is absent.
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
	// Without a partner row the map stays empty and no column gets a group.
	std::map<std::string, std::string> partners;
	const auto [index, cells] = HeaderRow(sheet, DBHelper::FieldPartnersToken);
	if (!cells)
		return partners;
	for (size_t c = 1; c < cells->size(); ++c)
	{
		const std::string& group = (*cells)[c];
		// The partner row may be longer than the schema, so the index is checked before fieldInfos
		// is read. Empty cells and skipped columns belong to no group.
		if (group.empty() || c >= schema.fieldInfos.size() || schema.fieldInfos[c].skip)
			continue;
		const FieldInfo& info = schema.fieldInfos[c];
		// A group needs a valid name and a list column; a column that fails either test is
		// reported and stays out of the map.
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
/// The width of a line as the formatter counts it, a leading tab as TabWidth columns.
size_t LineColumns(std::string_view line)
{
	// Each leading tab is already one character of the size, so it adds only three more: one tab
	// and nine other characters give 10 + 1 * 3 = 13 columns. A line of nothing but tabs has no
	// first other character and counts four per tab; an empty line counts 0.
	const size_t tabs = line.find_first_not_of('\t');
	return tabs == std::string_view::npos ? line.size() * TabWidth : line.size() + tabs * (TabWidth - 1);
}

/// Breaks the lines of a generated file that are wider than the formatter's width where the formatter breaks them:
/// a "///" comment between words, a class's opening before its base list.
std::string BreakLongLines(std::string_view text)
{
	// Works line by line on finished text and puts a newline after each line, even when the last
	// one came without.
	std::string broken;
	for (size_t at = 0; at < text.size();)
	{
		// Without a further newline, find gives npos and min turns it into the end of the text.
		const size_t end = std::min(text.find('\n', at), text.size());
		const std::string_view line = text.substr(at, end - at);
		at = end + 1;
		// Breaking a comment repeats its tabs in front of each part. CommentLines is given a width
		// reduced by three per tab, so one tab leaves 120 - 3 = 117, which makes up for a tab
		// being one character but four columns.
		const size_t indent = line.find_first_not_of('\t');
		const std::string_view code = indent == std::string_view::npos ? line : line.substr(indent);
		// Searching for the colon with its spaces passes over the "::" of qualified names. The
		// position counts from behind the tabs, so the indent is added again when the whole line
		// is cut, and the base list then starts with the colon itself.
		const size_t colon = code.find(" : ");
		// Lines that fit are copied as they are, and so are wide lines that are neither a "///"
		// comment nor a class with a base list.
		if (LineColumns(line) <= LineWidth)
			broken += std::string(line) + "\n";
		else if (code.starts_with("/// "))
			for (const std::string& part : CppNames::CommentLines(std::string(line.substr(0, indent)) + "/// ",
			                                                      code.substr(4), LineWidth - indent * (TabWidth - 1)))
				broken += part + "\n";
		else if (code.starts_with("class ") && colon != std::string_view::npos)
			broken += std::string(line.substr(0, indent + colon)) + "\n" + std::string(Templates::ContinuationIndent) +
			          std::string(code.substr(colon + 1)) + "\n";
		else
			broken += std::string(line) + "\n";
	}
	return broken;
}
} // namespace

std::string CodeGen::IncludeLine(std::string_view header)
{
	if (header.starts_with('<'))
	{
		// These three headers have templates of their own and must be tested before the general
		// one below, which would take them as well.
		if (header == "<vector>")
			return std::string(Templates::UsingCollections);
		if (header == "<nlohmann/json.hpp>")
			return std::string(Templates::UsingJson);
		if (header == "<nlohmann/json_fwd.hpp>")
			return std::string(Templates::UsingJsonObjectModel);
		// Cuts off the angle brackets: "<string>" has 8 characters, and the 6 from position 1 are
		// "string".
		return Fill(Templates::UsingSystem, {{"Header", header.substr(1, header.size() - 2)}});
	}
	// The first matching folder wins, so "Korvo/UI/" has to stand before "Korvo/":
	// "Korvo/UI/UIModel.h" starts with both. The matched folder is cut from the name, leaving
	// "UIModel.h" for the template.
	for (const auto& [folder, line] : {std::pair{std::string_view("engine/"), Templates::UsingEngine},
	                                   std::pair{std::string_view("Korvo/UI/"), Templates::UsingKorvoUI},
	                                   std::pair{std::string_view("Korvo/"), Templates::UsingKorvo}})
		if (header.starts_with(folder))
			return Fill(line, {{"Header", header.substr(folder.size())}});
	// A header outside the known folders is taken for a generated one and keeps its whole path.
	return Fill(Templates::UsingGenerated, {{"Header", header}});
}

// `several` only picks the plural in the overwrite text; the caller must make `sheets` agree with
// it.
std::string CodeGen::Banner(std::string_view sheets, bool several)
{
	const std::string overwrite = Fill(Templates::OverWriteSheets, {{"Plural", several ? "s" : ""}});
	return CommentBlock(
	    "// ", Fill(Templates::CodeGenMark, {{"Source", "from " + std::string(sheets)}, {"OverWrite", overwrite}}));
}

// Puts a file together in a fixed order: first line, banner, includes, namespace, body. An empty
// banner is left out together with its blank line.
std::string CodeGen::CodeGenBase(std::string_view first, std::string_view banner,
                                 const std::vector<std::string>& headers, std::string_view ns, std::string_view body)
{
	std::string text = std::string(first) + "\n";
	if (!banner.empty())
		text += std::string(banner) + "\n";
	text += IncludeBlocks(headers) + "\n";
	text += Fill(Templates::NameSpaceFormat, {{"Namespace", ns}}) + std::string(body) + "\n" +
	        Fill(Templates::NameSpaceEndFormat, {{"Namespace", ns}});
	// Lines are broken last, on the whole text, because their width is known only once the names
	// have been filled in.
	return BreakLongLines(text);
}

std::string CodeGen::CppType(const FieldInfo& info)
{
	// A column marked as both kinds of list would be treated as a plain list, since that test
	// comes first.
	if (info.isList)
		return Fill(Templates::TableDataSetDataOneListFormat, {{"Type", ScalarType(info)}});
	if (info.is2DList)
		return Fill(Templates::TableDataSetDataTowListFormat, {{"Type", ScalarType(info)}});
	return ScalarType(info);
}

// Collects the second cell of the comment rows above the row of field names; comment rows further
// down are not read. The texts become part of the row base's class comment.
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

// Gives three files for a sheet: header and source of the row base, and the row class derived from
// it. On false, nothing was added to `files`.
bool CodeGen::CodeGenSheet(const SheetFile& sheet, const SerializeTableSchema& schema, std::string_view folder,
                           std::vector<GeneratedFile>& files, TableErrors& errors)
{
	// The list may already hold errors from other sheets, so only growth since this point refuses
	// the sheet.
	const size_t before = errors.Count();
	if (!CppNames::IsName(sheet.name))
		errors.Add("sheet " + TableErrors::Quote(sheet.name) + ": the sheet name names the table's classes and " +
		           std::string(CppNames::NameRule));
	CheckColumnNames(sheet, schema, errors);
	// Runs even when the sheet or column names were refused, so that all problems are reported
	// together. Its map is used only if the error count has not grown.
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
	// Getters, fields, column entries and includes are all made from this one list; skipped
	// columns therefore add no include and cannot be declared in one place and missing in another.
	const std::vector<FieldInfo> declared = Declared(fields);
	const std::string columnsType = "std::vector<TableColumn<" + className + ">>";

	// The comment rows are one text, broken into rows only to fit the sheet's width.
	std::string comment = "The columns of the table " + name + ".";
	for (const std::string& row : comments)
		comment += " " + row;
	std::string header = CommentBlock("/// ", comment);
	header +=
	    Fill(Templates::ClassHeaderExtendsBaseITableData,
	         {{"Class", className}, {"TableName", ConstantLine("std::string_view", "TableName", Quoted(name)) + "\n"}});
	header += Member(Templates::TableDataColumnsComment);
	header += Member(Fill(Templates::PublicConstTypeName, {{"Type", columnsType}, {"Name", "Columns"}}));
	header += Member(Templates::TableDataSetDataDeclaration);
	// Sets the getters apart from the declarations above, and is left out when there are none.
	header += declared.empty() ? "" : "\n";
	for (const FieldInfo& field : declared)
	{
		// An int column damage gets a getter that returns int; a string column gets one that
		// returns const std::string&.
		const std::string type = CppType(field);
		header +=
		    Member(Fill(Templates::TableDataVariableFormat,
		                {{"Return", ReturnsByValue(field) ? type : "const " + type + "&"}, {"Name", field.name}}));
	}
	header += "\nprivate:\n";
	for (const FieldInfo& field : declared)
	{
		// The underscore keeps the field apart from its getter, which has the column's own name:
		// damage() goes with _damage. A type without an initial value uses the template without
		// one.
		const std::string initial = Initializer(field), member = "_" + field.name;
		header += Member(initial.empty() ? Fill(Templates::PublicTypeName, {{"Type", CppType(field)}, {"Name", member}})
		                                 : Fill(Templates::PublicTypeNameValue,
		                                        {{"Type", CppType(field)}, {"Name", member}, {"Value", initial}}));
	}
	header += "};\n";

	std::string columns;
	for (const FieldInfo& field : declared)
	{
		const auto group = partners.find(field.name);
		// Only columns found in the partner map get the extra text; for the others the placeholder
		// is filled with nothing.
		const std::string partnersText =
		    group == partners.end() ? std::string()
		                            : Fill(Templates::TableDataSetDataPartnersFormat, {{"Group", group->second}});
		columns += Member(Templates::ContinuationIndent) +
		           Fill(Templates::TableDataSetDataVarFormat,
		                {{"Name", field.name}, {"Class", className}, {"Partners", partnersText}});
	}
	// With no declared columns the placeholder stays empty, so no line break or indent is left
	// inside the list.
	const std::string source =
	    Fill(Templates::TableDataColumnsMethod,
	         {{"Class", className},
	          {"Columns", declared.empty() ? "" : "\n" + columns + std::string(Templates::IndentLevel1)}}) +
	    "\n" + Fill(Templates::TableDataSetDataMethod, {{"Class", className}});

	const std::string headerName = FileName(className);
	// The source names its own header as the first line instead of among the others, where
	// IncludeBlocks would sort it in with them. Both files are marked as not edited by hand, so
	// WriteFile may replace them.
	return {{headerName,
	         CodeGenBase("#pragma once\n", banner, RowBaseHeaders(declared, folder), Templates::NameSpaceKorvoTable,
	                     header),
	         false},
	        {FileName(className, Templates::SourceExtension),
	         CodeGenBase(IncludeLine(std::string(folder) + headerName), banner, {"Korvo/DB/TableRowCodec.h"},
	                     Templates::NameSpaceKorvoTable, source),
	         false}};
}

// For the sheet Weapon this gives TableWeaponData, derived from BaseTableWeaponData, and the table
// TableWeapon. The file carries the hand-edited mark, so code added to the row class survives
// later runs, while changed columns arrive through the base.
GeneratedFile CodeGen::CodeGenDBData(std::string_view tableName, std::string_view folder)
{
	const std::string name(tableName);
	const std::string body = Fill(Templates::ClassHeaderExtendsITableData, {{"Table", name}}) + "\n" +
	                         Fill(Templates::ClassTableAssetInheritITableSchemaGeneric,
	                              {{"Class", "Table" + name}, {"Row", "Table" + name + "Data"}});
	return {FileName("Table" + name + "Data"),
	        CodeGenBase("#pragma once\n", "",
	                    {"Korvo/DB/ITable.h", std::string(folder) + FileName("BaseTable" + name + "Data")},
	                    Templates::NameSpaceKorvoTable, body),
	        true};
}

namespace
{
/// Whether every name is a C++ name; each one that is not is refused in `errors`.
bool AcceptNames(std::initializer_list<std::string_view> names, TableErrors& errors)
{
	bool accepted = true;
	// Goes through all the names instead of stopping at the first bad one, so each gets its own
	// error.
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
	// `file` is assigned only after this test, so a refusal leaves the caller's value alone.
	if (!AcceptNames({className, dataTypeName}, errors))
		return false;
	const std::string body =
	    Fill(Templates::TableAssetComment, {{"Row", dataTypeName}}) +
	    Fill(Templates::ClassTableAssetInheritITableSchemaGeneric, {{"Class", className}, {"Row", dataTypeName}});
	file = {FileName(className),
	        CodeGenBase("#pragma once\n", "", {"Korvo/DB/ITable.h", std::string(folder) + FileName(dataTypeName)},
	                    Templates::NameSpaceKorvoTable, body),
	        false};
	return true;
}

bool CodeGen::CodeGenSampleBaseDBData(std::string_view className, GeneratedFile& file, TableErrors& errors)
{
	if (!AcceptNames({className}, errors))
		return false;
	const std::string body =
	    Fill(Templates::ClassSampleBaseITableData, {{"ClassHeader", Fill(Templates::ClassHeaderExtendsBaseITableData,
	                                                                     {{"Class", className}, {"TableName", ""}})}});
	file = {FileName(className),
	        CodeGenBase("#pragma once\n", "",
	                    {"<string>", "<vector>", "Korvo/DB/ITableData.h", "Korvo/DB/TableErrors.h"},
	                    Templates::NameSpaceKorvoTable, body),
	        false};
	return true;
}

namespace
{
/// The accessor's class: the schema name with every "Table" taken out.
std::string AccessorName(std::string_view schemaName)
{
	// Each round searches from the start again, so a "Table" that forms when its neighbours close
	// up goes too: "TaTableble" becomes "Table" and then nothing. The usual case is
	// "TableSkillLevel", which becomes "SkillLevel". The 5 is the length of the searched word.
	std::string name(schemaName);
	for (size_t at; (at = name.find("Table")) != std::string::npos;)
		name.erase(at, 5);
	return name;
}

// Uses the whole schema name, not the shortened accessor name. Both access generators build their
// file names here, so the include in one matches the file made by the other.
std::string AccessFileName(std::string_view schemaName, std::string_view prefix)
{
	return std::string(prefix) + "TableAccess_" + std::string(schemaName);
}

std::string AccessNamespace(std::string_view prefix)
{
	return std::string(Templates::NameSpaceKorvoTable) + "::" + std::string(prefix) + "TableAccess";
}

bool AcceptAccessNames(std::string_view schemaName, std::string_view dataClassName, std::string_view prefix,
                       TableErrors& errors)
{
	// The strings built here are temporaries that AcceptNames sees through views; they live until
	// the end of this statement, which covers the call.
	return AcceptNames({AccessorName(schemaName), dataClassName, std::string(prefix) + "TableAccess"}, errors);
}
} // namespace

// Makes the half of the accessor that can be generated again. It includes the "_Extensions"
// header, so CodeGenTableAccessExtensions has to be called with the same schema name and prefix
// for that file to exist.
bool CodeGen::CodeGenTableAccess(std::string_view schemaName, std::string_view dataClassName, std::string_view prefix,
                                 std::string_view folder, GeneratedFile& file, TableErrors& errors)
{
	if (!AcceptAccessNames(schemaName, dataClassName, prefix, errors))
		return false;
	const std::string name = AccessorName(schemaName), fileName = AccessFileName(schemaName, prefix);
	const std::string body =
	    Fill(Templates::TableAccess, {{"Schema", schemaName},
	                                  {"Class", name},
	                                  {"ClassHeader", Fill(Templates::PartialClassHeader, {{"Class", name}})}});
	file = {FileName(fileName),
	        CodeGenBase("#pragma once\n", "", {std::string(folder) + FileName(fileName + "_Extensions")},
	                    AccessNamespace(prefix), body),
	        false};
	return true;
}

// Makes the half meant for hand-written code, marked so that WriteFile keeps an existing one. It
// includes the accessor base and the row class, which the other half reaches through it.
bool CodeGen::CodeGenTableAccessExtensions(std::string_view schemaName, std::string_view dataClassName,
                                           std::string_view prefix, std::string_view folder, GeneratedFile& file,
                                           TableErrors& errors)
{
	if (!AcceptAccessNames(schemaName, dataClassName, prefix, errors))
		return false;
	const std::string body =
	    Fill(Templates::TableAccessExtensions, {{"Class", AccessorName(schemaName)}, {"Row", dataClassName}});
	file = {FileName(AccessFileName(schemaName, prefix) + "_Extensions"),
	        CodeGenBase("#pragma once\n", "",
	                    {"Korvo/DB/TableAccessor.h", std::string(folder) + FileName(dataClassName)},
	                    AccessNamespace(prefix), body),
	        true};
	return true;
}

GeneratedFile CodeGen::CodeGenKorvoUserContextClient()
{
	return {FileName("KorvoUserContextClient"),
	        CodeGenBase("#pragma once\n", "", {"Korvo/Core/KorvoUserContext.h"}, Templates::NameSpaceKorvoTable,
	                    Templates::KorvoUserContextClient),
	        true};
}

namespace
{
/// The reason a name of a popup or sub-state is refused; empty when it is accepted.
std::string ClassNameProblem(std::string_view what, std::string_view name, size_t length)
{
	if (!CppNames::IsName(name))
		return std::string(what) + " " + TableErrors::Quote(name) + " " + std::string(CppNames::NameRule);
	// The length is passed in because the class name may be made of several parts: a sub-state's
	// class joins the screen name and its own, and the sum is what has to fit.
	if (length > CodeGen::MaxClassName)
		return std::string(what) + " " + TableErrors::Quote(name) + " makes a class name longer than " +
		       std::to_string(CodeGen::MaxClassName) + " characters";
	return "";
}

/// A resource folder that goes into a text constant: plain path characters only, so it cannot end the constant.
bool IsResourceFolder(std::string_view path)
{
	constexpr size_t MaxPath = 64;
	// The spelled-out ranges do not depend on the locale and turn down the bytes of non-ASCII
	// text.
	const bool plain = std::all_of(path.begin(), path.end(),
	                               [](char c)
	                               {
		                               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
		                                      (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == '/';
	                               });
	// An empty path is accepted. Any other must end in a slash and not begin with one:
	// "Popups/Shop/" passes, "Popups/Shop" and "/Popups/" do not. Parent steps and doubled slashes
	// are refused as well.
	return plain && path.size() <= MaxPath && (path.empty() || (path.back() == '/' && path.front() != '/')) &&
	       path.find("..") == std::string_view::npos && path.find("//") == std::string_view::npos;
}

std::string StartBanner(std::string_view source, std::string_view command)
{
	return CommentBlock(
	    "// ", Fill(Templates::CodeGenMark,
	                {{"Source", source}, {"OverWrite", Fill(Templates::OverWriteStart, {{"Command", command}})}}));
}

/// The header of a template popup base ("ExampleUIPopupParam").
std::string PopupBase(std::string_view name)
{
	return "Korvo/Template/Popups/" + FileName(name);
}
} // namespace

GeneratedFile CodeGen::CodeGenPopupState(const StartClass& start, std::string_view className,
                                         std::string_view popupPath, std::string_view script,
                                         std::string_view suffixName, const std::vector<std::string>& headers)
{
	const std::string body = Fill(script, {{"Popup", className}, {"PopupPath", popupPath}});
	return {FileName(std::string(className) + std::string(suffixName)),
	        CodeGenBase("#pragma once\n", start.banner, headers, Templates::NameSpaceKorvoUI, body), false};
}

// Makes the Param, Model, View and State headers of a popup. Name and path are both checked before
// the first file is added, so `files` gets all four or none.
bool CodeGen::CodeGenPopup(std::string_view className, std::string_view popupPath, std::string_view folder,
                           std::vector<GeneratedFile>& files, TableErrors& errors)
{
	const size_t before = errors.Count();
	if (const std::string problem = ClassNameProblem("popup name", className, className.size()); !problem.empty())
		errors.Add(problem);
	if (!IsResourceFolder(popupPath))
		errors.Add("popup path " + TableErrors::Quote(popupPath) +
		           " is no resource folder (ASCII letters, digits, _, -, . and /, ending in /, at most 64 characters)");
	if (errors.Count() != before)
		return false;
	const StartClass start{std::string(folder),
	                       StartBanner("as the start of the popup " + std::string(className), "popup")};
	// Gives the include path of one of this popup's own headers. The folder is put in front
	// without a separator, so it must bring its own.
	const auto own = [&](std::string_view suffix)
	{ return start.folder + FileName(std::string(className) + std::string(suffix)); };
	// The includes form a chain: Model includes Param, View includes Model, and State includes
	// Model and View. A renamed suffix has to change both here and in the includes that name it.
	files.push_back(CodeGenPopupState(start, className, popupPath, Templates::PopupParamFormat, "Param",
	                                  {PopupBase("ExampleUIPopupParam")}));
	files.push_back(CodeGenPopupState(start, className, popupPath, Templates::PopupModelFormat, "Model",
	                                  {own("Param"), PopupBase("ExampleUIPopupModel")}));
	files.push_back(CodeGenPopupState(start, className, popupPath, Templates::PopupViewFormat, "View",
	                                  {own("Model"), PopupBase("ExampleUIPopupView")}));
	files.push_back(CodeGenPopupState(start, className, popupPath, Templates::PopupStateFormat, "State",
	                                  {own("Model"), own("View"), PopupBase("ExampleUIPopupState")}));
	return true;
}

GeneratedFile CodeGen::CodeGenSubState(const StartClass& start, std::string_view fileName, std::string_view screen,
                                       std::string_view className, std::string_view script,
                                       const std::vector<std::string>& headers)
{
	const std::string body = Fill(script, {{"Screen", screen}, {"Name", className}});
	return {FileName(fileName), CodeGenBase("#pragma once\n", start.banner, headers, Templates::NameSpaceKorvo, body),
	        false};
}

// Makes the Model, View and State headers of a sub-state, all or none, in the same way as
// CodeGenPopup does for a popup.
bool CodeGen::CodeGenSub(std::string_view screen, std::string_view className, std::string_view folder,
                         std::vector<GeneratedFile>& files, TableErrors& errors)
{
	const size_t before = errors.Count();
	const size_t length = screen.size() + className.size();
	// Both names are tested against their joint length, so a pair that is too long is reported
	// once for each name.
	for (const auto& [what, name] : {std::pair{"screen name", screen}, std::pair{"sub-state name", className}})
		if (const std::string problem = ClassNameProblem(what, name, length); !problem.empty())
			errors.Add(problem);
	if (errors.Count() != before)
		return false;
	// Screen and sub-state names are joined without a separator: Shop and Buy give ShopBuyModel,
	// ShopBuyView and ShopBuyState.
	const std::string name = std::string(screen) + std::string(className);
	const StartClass start{std::string(folder), StartBanner("as the start of the sub-state " + std::string(className) +
	                                                            " of the screen " + std::string(screen),
	                                                        "substate")};
	const auto own = [&](std::string_view suffix) { return start.folder + FileName(name + std::string(suffix)); };
	files.push_back(
	    CodeGenSubState(start, name + "Model", screen, className, Templates::SubModelFormat, {"Korvo/UI/UIModel.h"}));
	files.push_back(CodeGenSubState(start, name + "View", screen, className, Templates::SubViewFormat,
	                                {own("Model"), "Korvo/UI/IUIBaseView.h"}));
	files.push_back(CodeGenSubState(start, name + "State", screen, className, Templates::SubStateFormat,
	                                {own("Model"), own("View"), "Korvo/UI/BaseUISubState.h"}));
	return true;
}

// Writes one generated file and tells whether it was written, kept or failed. An existing file is
// replaced only if `overwrite` is set and the file is not marked as hand-edited; a file that does
// not exist is written in either case.
CodeGen::WriteResult CodeGen::WriteFile(const std::filesystem::path& folder, const GeneratedFile& file, bool overwrite)
{
	const std::filesystem::path path = folder / file.name;
	// The overloads that take an error code report trouble through it instead of throwing. The
	// code is not read afterwards; the result comes from the write.
	std::error_code error;
	if (std::filesystem::exists(path, error) && (file.handEdited || !overwrite))
		return WriteResult::Kept;
	std::filesystem::create_directories(folder, error);
	// Source files are for everyone of the project to read.
	return Engine::Storage::WriteAtomically(path, file.text, 0644) ? WriteResult::Written : WriteResult::Failed;
}

namespace
{
std::string SheetList(const std::vector<SerializeTableSchema>& schemas)
{
	// Builds running text: one schema gives "the sheet Unit", three give "the sheets Unit, Skill
	// and Stats". The first name is tested first, so a single one gets no "and".
	std::string list = schemas.size() == 1 ? "the sheet " : "the sheets ";
	for (size_t i = 0; i < schemas.size(); ++i)
		list += (i == 0 ? "" : i + 1 == schemas.size() ? " and " : ", ") + schemas[i].sheetName;
	return list;
}

/// A class of one text constant per distinct value, named as its value.
std::string ConstantsClass(std::string_view className, const std::vector<std::string>& values, std::string_view comment)
{
	std::string text = CommentBlock("/// ", comment) + Fill(Templates::ClassHeader, {{"Class", className}});
	// Only tells which values were already written; the constants keep the order of `values`. A
	// key found in two sheets thus gets one constant, where a second declaration of the same name
	// would not compile.
	std::set<std::string> written;
	for (const std::string& value : values)
		if (written.insert(value).second)
			text += ConstantLine("std::string_view", value, Quoted(value));
	return text + "};\n";
}
} // namespace

GeneratedFile CodeGen::CodeGenDBKeys(const KeyClass& keyClass, const std::vector<SerializeTableSchema>& schemas)
{
	// The set is for quick lookup; the comment below goes through the list itself and keeps its
	// order.
	const std::set<std::string> leaveOut(keyClass.leaveOut.begin(), keyClass.leaveOut.end());
	std::vector<std::string> keys;
	for (const SerializeTableSchema& schema : schemas)
		for (const SerializeTableSheetRow& row : schema.rows)
		{
			// Marker rows carry sheet structure instead of a key in their first cell.
			if (DBHelper::IsMarkerRow(row.datas))
				continue;
			const std::string key(Detail::Trim(row.datas[0]));
			// A key that is no C++ name, such as 101, is longer than 96 characters or is on the
			// leave-out list gets no constant. That is no error, as its row exists all the same.
			if (CppNames::IsName(key) && key.size() <= MaxKeyConstant && !leaveOut.contains(key))
				keys.push_back(key);
		}
	std::string comment = "The row keys of " + SheetList(schemas) + ", each named as its value";
	// Lists the left-out keys in the class comment: A, B and C give ", but for A, B and C", and a
	// single A gives ", but for A".
	for (size_t i = 0; i < keyClass.leaveOut.size(); ++i)
		comment += (i == 0 ? ", but for " : i + 1 == keyClass.leaveOut.size() ? " and " : ", ") + keyClass.leaveOut[i];
	comment += ". The assets, not these constants, decide which rows exist.";
	return {FileName(keyClass.name),
	        CodeGenBase("#pragma once\n", Banner(SheetList(schemas), schemas.size() > 1), {"<string_view>"},
	                    Templates::NameSpaceKorvoTable, ConstantsClass(keyClass.name, keys, comment)),
	        false};
}

// Makes one constant per sheet name, in the order of the schemas. The names are used both as
// identifiers and as values, so they have to be C++ names already; CodeGenSheet tests the same
// rule for a sheet.
GeneratedFile CodeGen::CodeGenDBSchemaKeys(std::string_view className, const std::vector<SerializeTableSchema>& schemas)
{
	std::vector<std::string> names;
	for (const SerializeTableSchema& schema : schemas)
		names.push_back(schema.sheetName);
	return {FileName(className),
	        CodeGenBase("#pragma once\n", Banner(SheetList(schemas), schemas.size() > 1), {"<string_view>"},
	                    Templates::NameSpaceKorvoTable,
	                    ConstantsClass(className, names, "The sheet names of the tables, each named as its value.")),
	        false};
}

} // namespace Korvo::Table
