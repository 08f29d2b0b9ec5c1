#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/FieldInfo.h"
#include "Korvo/DB/SerializeTableSchema.h"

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

/// Writes the C++ classes of a table from its sheet: the generated row base (its columns with their readers
/// and JSON forms), the row class and asset type for hand-written additions, and classes of key constants.
/// The output follows the project's layout and format, so a regenerated file differs only where the sheet did.
class CodeGen
{
public:
	/// The row base "BaseTable<Name>Data": header and source. The comment rows of the sheet become its comment.
	/// `folder` is the include path of the generated files ("Korvo/DB/"); enumerations are looked for there too.
	static std::vector<GeneratedFile> CodeGenBaseDBData(std::string_view tableName,
	                                                    const std::vector<FieldInfo>& fields,
	                                                    const std::vector<std::string>& comments,
	                                                    std::string_view folder);
	/// The row class "Table<Name>Data" and its table asset type "Table<Name>".
	static GeneratedFile CodeGenDBData(std::string_view tableName, std::string_view folder);
	/// A class of one text constant per data row key of the sheets, in sheet and row order.
	static GeneratedFile CodeGenDBKeys(std::string_view className, const std::vector<SerializeTableSchema>& schemas);
	/// A class of one text constant per sheet name.
	static GeneratedFile CodeGenDBSchemaKeys(std::string_view className,
	                                         const std::vector<SerializeTableSchema>& schemas);

	/// The C++ type of a column's field ("int", "std::vector<std::string>", "MonsterGrade").
	static std::string CppType(const FieldInfo& info);

private:
	static std::string Banner();
};

} // namespace Korvo::Table
