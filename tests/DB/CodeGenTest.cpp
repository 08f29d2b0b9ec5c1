#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Korvo/DB/Tools/CodeGen.h"
#include "Korvo/DB/Tools/SheetImport.h"
#include "Korvo/DB/Tools/TablesCommand.h"
#include "engine/TempFolder.h"

using namespace Korvo::Table;

namespace
{
SerializeTableSchema Schema(std::string_view name, std::string_view text)
{
	SheetFile sheet;
	TableErrors errors;
	EXPECT_TRUE(SheetReader::Read(name, text, SheetReader::Format::Tsv, sheet, errors)) << errors.Text();
	return SheetImport::BuildSchema(sheet, errors);
}

std::string ReadText(const std::filesystem::path& path)
{
	std::ifstream file(path);
	std::ostringstream text;
	text << file.rdbuf();
	return text.str();
}

/// The member declarations of a row base: what the sheet's columns decide.
std::string PrivateSection(const std::string& header)
{
	const size_t start = header.find("private:");
	return start == std::string::npos ? std::string() : header.substr(start, header.find("};", start) - start);
}

int RunTool(const std::vector<std::string>& args)
{
	std::ostringstream out, err;
	return TablesCommand::Run(args, out, err);
}
} // namespace

TEST(CodeGenTest, RowBaseDeclaresEveryColumnButTheKeyAndTheSkippedOnes)
{
	const SerializeTableSchema schema =
	    Schema("Ability", "\t\t\t\tDB_IGNORE\t\nDB_FIELD_NAMES\tname\ttype\troomNumber\tnote\tgrid\n"
	                      "DB_FIELD_TYPES\tstring\tenum_AbilityType\tint\tstring\tlist2d_int\n");
	const auto files = CodeGen::CodeGenBaseDBData("Ability", schema.fieldInfos, {"Abilities."}, "Korvo/DB/");
	ASSERT_EQ(files.size(), 2u);
	EXPECT_EQ(files[0].name, "BaseTableAbilityData.h");
	const std::string& header = files[0].text;
	EXPECT_NE(header.find("std::string _name;"), std::string::npos) << header;
	EXPECT_NE(header.find("AbilityType _type = AbilityType{};"), std::string::npos);
	EXPECT_NE(header.find("int _roomNumber = 0;"), std::string::npos);
	EXPECT_NE(header.find("std::vector<std::vector<int>> _grid;"), std::string::npos);
	EXPECT_NE(header.find("#include \"Korvo/DB/AbilityType.h\""), std::string::npos);
	EXPECT_EQ(header.find("note"), std::string::npos) << "a skipped column is no member";
	EXPECT_NE(header.find("/// Abilities."), std::string::npos);
	const std::string& source = files[1].text;
	EXPECT_NE(source.find("MakeColumn(\"name\", &BaseTableAbilityData::_name),\n\t    MakeColumn(\"type\""),
	          std::string::npos)
	    << source;
	EXPECT_EQ(source.find("MakeColumn(\"key\""), std::string::npos);
}

TEST(CodeGenTest, KeyClassesTrimKeysAndPassOverMarkers)
{
	const SerializeTableSchema schema = Schema(
	    "Unit", "DB_FIELD_NAMES\tname\nDB_FIELD_TYPES\tstring\n Unit_1 \ta\n  // \tb\nUnit_2\tc\nUnit_1\td\n3x\te\n");
	const std::string keys = CodeGen::CodeGenDBKeys("TableKeys", {schema}).text;
	EXPECT_NE(keys.find("static constexpr std::string_view Unit_1 = \"Unit_1\";"), std::string::npos) << keys;
	EXPECT_NE(keys.find("Unit_2"), std::string::npos);
	size_t constants = 0;
	for (size_t at = keys.find("constexpr"); at != std::string::npos; at = keys.find("constexpr", at + 1))
		++constants;
	EXPECT_EQ(constants, 2u) << "one constant per key, none for markers or keys that are no C++ names";
	EXPECT_NE(CodeGen::CodeGenDBSchemaKeys("TableSheetKeys", {schema}).text.find("Unit = \"Unit\""), std::string::npos);
}

TEST(CodeGenTest, TheRepositorysRowBasesMatchWhatTheirSheetsGenerate)
{
	TempFolder folder;
	ASSERT_EQ(RunTool({"generate", "--sheets", KORVO_SOURCE_DIR "/sheets", "--out", folder.Path().string()}), 0);
	int compared = 0;
	for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
	{
		const std::string name = entry.path().filename().string();
		if (!name.starts_with("BaseTable") || entry.path().extension() != ".h")
			continue;
		const std::string checkedIn = ReadText(std::filesystem::path(KORVO_SOURCE_DIR "/Korvo/DB") / name);
		EXPECT_EQ(PrivateSection(ReadText(entry.path())), PrivateSection(checkedIn)) << name;
		++compared;
	}
	EXPECT_GT(compared, 0);
}

TEST(CodeGenTest, GenerateKeepsExistingClassesAndNeverOverwritesTheRowClass)
{
	TempFolder folder;
	folder.Write("sheets/Item.tsv", "DB_FIELD_NAMES\tvalue\nDB_FIELD_TYPES\tint\nItem_1\t3\n");
	folder.Write("out/TableItemData.h", "// mine\n");
	folder.Write("out/BaseTableItemData.h", "// old\n");
	const std::vector<std::string> generate = {"generate", "--sheets", (folder / "sheets").string(), "--out",
	                                           (folder / "out").string()};
	ASSERT_EQ(RunTool(generate), 0);
	EXPECT_EQ(ReadText(folder / "out/BaseTableItemData.h"), "// old\n");
	EXPECT_TRUE(std::filesystem::exists(folder / "out/BaseTableItemData.cpp"));
	std::vector<std::string> overwrite = generate;
	overwrite.push_back("--overwrite");
	ASSERT_EQ(RunTool(overwrite), 0);
	EXPECT_NE(ReadText(folder / "out/BaseTableItemData.h").find("int _value = 0;"), std::string::npos);
	EXPECT_EQ(ReadText(folder / "out/TableItemData.h"), "// mine\n");
	folder.Write("sheets/Bad.tsv", "DB_FIELD_NAMES\tvalue\nDB_FIELD_TYPES\tnumber\n");
	EXPECT_EQ(RunTool(overwrite), 1) << "a sheet with a problem stops the whole generation";
	EXPECT_FALSE(std::filesystem::exists(folder / "out/BaseTableBadData.h"));
}
