#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/FieldInfo.h"
#include "Korvo/DB/SerializeTableSchema.h"
#include "Korvo/DB/TableErrors.h"
#include "Korvo/DB/Tools/SheetReader.h"

namespace Korvo::Table
{

/// One generated source file.
struct GeneratedFile
{
	std::string name;
	std::string text;
	/// The file is the designer's to extend once made (the row class): it is written only when absent.
	bool handEdited = false;
};

/// A class of key constants to generate: its name and the keys it leaves out.
struct KeyClass
{
	std::string name;
	std::vector<std::string> leaveOut;
};

/// Writes the C++ classes of a table from its sheet: the generated row base (its columns with their readers
/// and JSON forms), the row class and asset type for hand-written additions, and classes of key constants; and
/// the classes of a popup or a screen sub-state as a start for the developer. The text comes from the templates
/// of CodeGenConstants. The output is in the project's layout and format, so a regeneration from unchanged sheets
/// gives the checked-in files byte for byte. Names from a sheet or the command line go into code only when they
/// are C++ names (CppNames), and comment rows go into comments only as comment text.
class CodeGen
{
public:
	/// The row base and the row class of one sheet, `schema` being what SheetImport::BuildSchema made of it;
	/// false, with each refused cell named in `errors`, when a name of the sheet is no C++ name. `folder` is the
	/// include path of the generated files ("Korvo/DB/").
	static bool CodeGenSheet(const SheetFile& sheet, const SerializeTableSchema& schema, std::string_view folder,
	                         std::vector<GeneratedFile>& files, TableErrors& errors);
	/// The row base "BaseTable<Name>Data": header and source. `partners` maps a column name to its partner group;
	/// each comment becomes a paragraph of the class comment. The names must have passed CodeGenSheet's checks.
	static std::vector<GeneratedFile> CodeGenBaseDBData(std::string_view tableName,
	                                                    const std::vector<FieldInfo>& fields,
	                                                    const std::map<std::string, std::string>& partners,
	                                                    const std::vector<std::string>& comments,
	                                                    std::string_view folder);
	/// The row class "Table<Name>Data" and its table asset type "Table<Name>".
	static GeneratedFile CodeGenDBData(std::string_view tableName, std::string_view folder);
	/// A class of one text constant per data row key of the sheets, in sheet and row order, but for the keys it
	/// leaves out. Keys that are no C++ names, or longer than 96 characters, stay keys of their tables but get no
	/// constant.
	static GeneratedFile CodeGenDBKeys(const KeyClass& keyClass, const std::vector<SerializeTableSchema>& schemas);
	/// A class of one text constant per sheet name.
	static GeneratedFile CodeGenDBSchemaKeys(std::string_view className,
	                                         const std::vector<SerializeTableSchema>& schemas);

	/// The table asset type className of the rows dataTypeName alone; false, with the name refused in `errors`,
	/// when either is no C++ name.
	static bool CodeGenDBAssetData(std::string_view className, std::string_view dataTypeName, std::string_view folder,
	                               GeneratedFile& file, TableErrors& errors);
	/// A row base className without columns, whose SetData reads nothing (a table of keys alone); false, with the
	/// name refused in `errors`, when it is no C++ name.
	static bool CodeGenSampleBaseDBData(std::string_view className, GeneratedFile& file, TableErrors& errors);
	/// The static accessor of the table asset schemaName ("TableAbility") with rows dataClassName: the class
	/// schemaName without "Table" ("Ability") in the namespace prefix + "TableAccess", in the file prefix +
	/// "TableAccess_" + schemaName. It derives from the class of the extension stub, so what is written there by
	/// hand (indexes over the rows) is part of the accessor.
	static bool CodeGenTableAccess(std::string_view schemaName, std::string_view dataClassName, std::string_view prefix,
	                               std::string_view folder, GeneratedFile& file, TableErrors& errors);
	/// The extension stub of that accessor, the name + "Extensions" class on TableAccessor, in the file of the
	/// accessor's name + "_Extensions"; it is the designer's to extend once made.
	static bool CodeGenTableAccessExtensions(std::string_view schemaName, std::string_view dataClassName,
	                                         std::string_view prefix, std::string_view folder, GeneratedFile& file,
	                                         TableErrors& errors);
	/// The app's user-context asset class KorvoUserContextClient, the app's to extend once made.
	static GeneratedFile CodeGenKorvoUserContextClient();

	/// The popup className of the template popup pattern, as four headers: className + "Param" (its view
	/// template is className in the resource folder popupPath), + "Model", + "State" and + "View", in namespace
	/// Korvo::UI. False, with the reason in `errors`, when className is no C++ name of at most MaxClassName
	/// characters or popupPath no resource folder (ASCII letters, digits, "_", "-", "." and "/", ending in "/").
	static bool CodeGenPopup(std::string_view className, std::string_view popupPath, std::string_view folder,
	                         std::vector<GeneratedFile>& files, TableErrors& errors);
	/// The sub-state className of the screen `screen`, as three headers named screen + className + "Model",
	/// "View" and "State", on the framework's screen sub-state base, in namespace Korvo. False, with the reason
	/// in `errors`, when either name is no C++ name or the two are longer than MaxClassName together.
	static bool CodeGenSub(std::string_view screen, std::string_view className, std::string_view folder,
	                       std::vector<GeneratedFile>& files, TableErrors& errors);
	/// Longer names would give declarations past the formatter's line width.
	static constexpr size_t MaxClassName = 32;

	enum class WriteResult
	{
		Written,
		/// The file exists and is kept: it is hand-edited, or `overwrite` is off.
		Kept,
		/// Logged.
		Failed,
	};
	/// Writes a generated file into `folder` (made when missing), replacing it at once so that no half-written
	/// class is left. An existing file is kept unless `overwrite` is on, and a hand-edited one always.
	static WriteResult WriteFile(const std::filesystem::path& folder, const GeneratedFile& file, bool overwrite);

	/// The include line of `header`: "<name>" of the standard library or an outside library, else a path from the
	/// project root, each written with the template of its origin.
	static std::string IncludeLine(std::string_view header);
	/// The C++ type of a column's field ("int", "std::vector<std::string>", "MonsterGrade").
	static std::string CppType(const FieldInfo& info);
	/// The comment rows ("//" in the first cell, the text in the second) above a sheet's header rows.
	static std::vector<std::string> Comments(const SheetFile& sheet);

private:
	/// What the files of one popup or sub-state share: the folder they include each other by, and their banner.
	struct StartClass
	{
		std::string folder;
		std::string banner;
	};
	/// The "//" banner: which sheets made the file and how to make it again.
	static std::string Banner(std::string_view sheets, bool several);
	/// A whole file: its first line (#pragma once, or a source's own header), the banner, the include lines of
	/// `headers` ("<string>" for the standard library, else a path) in the formatter's order, and `body` in
	/// namespace `ns`; a comment or class opening wider than the formatter's lines is broken where it breaks them.
	static std::string CodeGenBase(std::string_view first, std::string_view banner,
	                               const std::vector<std::string>& headers, std::string_view ns, std::string_view body);
	/// The header className + suffixName of a popup: `script` for className and popupPath, including `headers`.
	static GeneratedFile CodeGenPopupState(const StartClass& start, std::string_view className,
	                                       std::string_view popupPath, std::string_view script,
	                                       std::string_view suffixName, const std::vector<std::string>& headers);
	/// The header fileName of a sub-state: `script` for the screen and the sub-state's name, including `headers`.
	static GeneratedFile CodeGenSubState(const StartClass& start, std::string_view fileName, std::string_view screen,
	                                     std::string_view className, std::string_view script,
	                                     const std::vector<std::string>& headers);
};

} // namespace Korvo::Table
