/*
 * Checks the class generator on two levels: by calling the CodeGen functions and searching the
 * text they return, and by running the whole command in process and looking at its exit status,
 * its messages and the files it leaves. Sheets are written inline as text and pass through the
 * same reader and schema builder in both cases. Two tests compare fresh output with the checked-in
 * files byte for byte, so a change to a template needs those files regenerated as well. Tests that
 * write do so in a TempFolder, never in the source tree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "Korvo/DB/Tools/CodeGen.h"
#include "Korvo/DB/Tools/CodeGenConstants.h"
#include "Korvo/DB/Tools/CppNames.h"
#include "Korvo/DB/Tools/SheetImport.h"
#include "Korvo/DB/Tools/TablesCommand.h"
#include "engine/TempFolder.h"

using namespace Korvo::Table;

namespace
{
// A sheet that cannot be read fails the test but does not stop it: the caller still gets the sheet
// as far as it was filled.
SheetFile Sheet(std::string_view name, std::string_view text, SheetReader::Format format = SheetReader::Format::Tsv)
{
	SheetFile sheet;
	TableErrors errors;
	EXPECT_TRUE(SheetReader::Read(name, text, format, sheet, errors)) << errors.Text();
	return sheet;
}

// The schema's errors are dropped with the local here. Tests that look at messages call
// BuildSchema with a TableErrors of their own.
SerializeTableSchema Schema(std::string_view name, std::string_view text)
{
	TableErrors errors;
	return SheetImport::BuildSchema(Sheet(name, text), errors);
}

// Binary mode keeps line endings as they are on disk, which the byte for byte comparisons need. A
// file that cannot be opened reads as an empty string.
std::string ReadText(const std::filesystem::path& path)
{
	std::ifstream file(path, std::ios::binary);
	std::ostringstream text;
	text << file.rdbuf();
	return text.str();
}

// What one run left behind. In these tests status 0 is success, 1 a problem with a sheet or with
// files already there, and 2 an argument that was refused.
struct ToolRun
{
	int status = 0;
	std::string out;
	std::string err;
};

// Runs the command inside the test process, so relative paths in `args` start from the process's
// working folder, which WorkingFolder can move.
ToolRun RunTool(const std::vector<std::string>& args)
{
	std::ostringstream out, err;
	const int status = TablesCommand::Run(args, out, err);
	return {status, out.str(), err.str()};
}

/// Runs the tool from another working folder, as a designer runs it from the project root.
class WorkingFolder
{
public:
	// The old folder is read in the initializer, before the body moves away from it. The working
	// folder belongs to the whole process, so the destructor has to put it back, also when an
	// ASSERT leaves the test early.
	explicit WorkingFolder(const std::filesystem::path& path) : m_previous(std::filesystem::current_path())
	{
		std::filesystem::current_path(path);
	}
	~WorkingFolder() { std::filesystem::current_path(m_previous); }

private:
	std::filesystem::path m_previous;
};
} // namespace

TEST(CodeGenTest, RowBaseDeclaresEveryColumnButTheKeyAndTheSkippedOnes)
{
	// Four tabs put DB_IGNORE in the fifth cell, which is the column of `note`. The names row
	// starts with its marker, so `name` is the second column and `grid` the sixth.
	const SerializeTableSchema schema =
	    Schema("Ability", "\t\t\t\tDB_IGNORE\t\nDB_FIELD_NAMES\tname\ttype\troomNumber\tnote\tgrid\n"
	                      "DB_FIELD_TYPES\tstring\tenum_AbilityType\tint\tstring\tlist2d_int\n");
	// The pair gives the column `grid` the partner `cells`, which must come back as the third
	// argument of its MakeColumn.
	const auto files =
	    CodeGen::CodeGenBaseDBData("Ability", schema.fieldInfos, {{"grid", "cells"}}, {"Abilities."}, "Korvo/DB/");
	ASSERT_EQ(files.size(), 2u);
	EXPECT_EQ(files[0].name, "BaseTableAbilityData.h");
	const std::string& header = files[0].text;
	EXPECT_NE(header.find("std::string _name;"), std::string::npos) << header;
	EXPECT_NE(header.find("AbilityType _type = AbilityType{};"), std::string::npos);
	EXPECT_NE(header.find("int _roomNumber = 0;"), std::string::npos);
	EXPECT_NE(header.find("std::vector<std::vector<int>> _grid;"), std::string::npos);
	EXPECT_NE(header.find("#include \"Korvo/DB/AbilityType.h\""), std::string::npos);
	// Searches the whole header, so the skipped name may not turn up in a comment either.
	EXPECT_EQ(header.find("note"), std::string::npos) << "a skipped column is no member";
	EXPECT_NE(header.find("/// The columns of the table Ability. Abilities."), std::string::npos);
	const std::string& source = files[1].text;
	// The searched text runs over the line break, so it also fixes the order: `type` directly
	// follows `name`, as in the sheet.
	EXPECT_NE(source.find("MakeColumn(\"name\", &BaseTableAbilityData::_name),\n\t    MakeColumn(\"type\""),
	          std::string::npos)
	    << source;
	EXPECT_NE(source.find("MakeColumn(\"grid\", &BaseTableAbilityData::_grid, \"cells\"),"), std::string::npos);
	EXPECT_EQ(source.find("MakeColumn(\"key\""), std::string::npos);
}

TEST(CodeGenTest, KeyClassesTrimKeysAndPassOverMarkersAndLeftOutKeys)
{
	// Of the seven rows under the headers two give constants. " Unit_1 " is trimmed and its
	// repetition adds nothing, Unit_2 counts, the // row is a marker, `3x` starts with a digit,
	// `int` is a keyword and Unit_3 is on the leave-out list.
	const SerializeTableSchema schema =
	    Schema("Unit", "DB_FIELD_NAMES\tname\nDB_FIELD_TYPES\tstring\n Unit_1 \ta\n  // "
	                   "\tb\nUnit_2\tc\nUnit_1\td\n3x\te\nint\tf\nUnit_3\tg\n");
	const std::string keys = CodeGen::CodeGenDBKeys({"TableKeys", {"Unit_3"}}, {schema}).text;
	EXPECT_NE(keys.find("static constexpr std::string_view Unit_1 = \"Unit_1\";"), std::string::npos) << keys;
	EXPECT_NE(keys.find("Unit_2"), std::string::npos);
	size_t constants = 0;
	// Searching on from at + 1 moves past the last hit; from `at` itself the loop would find the
	// same one forever.
	for (size_t at = keys.find("constexpr"); at != std::string::npos; at = keys.find("constexpr", at + 1))
		++constants;
	EXPECT_EQ(constants, 2u) << "one constant per key, none for markers, left-out keys or keys that are no C++ names";
	// The left-out key gets no constant, but the generated comment still names it.
	EXPECT_NE(keys.find("but for Unit_3"), std::string::npos);
	EXPECT_NE(CodeGen::CodeGenDBSchemaKeys("TableSheetKeys", {schema}).text.find("Unit = \"Unit\""), std::string::npos);
}

// The commands of sheets/README.md: regenerating every class from the sheets gives the checked-in files.
TEST(CodeGenTest, RegeneratingFromTheSheetsGivesTheCheckedInClassesByteForByte)
{
	// The paths stay relative because --out also goes into the include lines of the generated
	// files; a temporary absolute path there would change their bytes. The first two commands
	// write into the same folder, and the second gives --keys twice for its two key classes.
	const std::vector<std::vector<std::string>> commands = {
	    {"generate", "--sheets", "sheets", "--out", "Korvo/DB", "--keys", "TableKeys"},
	    {"generate", "--sheets", "sheets/Korvo", "--out", "Korvo/DB", "--keys", "KorvoTableKeys", "--keys",
	     "KorvoTableItemKeys", "--leave-out", "KorvoLocalization_SaveLoad_1006,KorvoLocalization_SaveLoad_1007"},
	    {"generate", "--sheets", "sheets/Template", "--out", "Korvo/Template/Tables", "--keys", "ExampleTableKeys"},
	};
	TempFolder folder;
	// The commands run on a copy of the sheets, so their output lands in the temporary folder and
	// the checked-in files remain the thing to compare with.
	std::filesystem::copy(KORVO_SOURCE_DIR "/sheets", folder / "sheets", std::filesystem::copy_options::recursive);
	{
		// The guard lives only in this block, so the old working folder is back before the
		// comparison starts.
		WorkingFolder working(folder.Path());
		for (const auto& command : commands)
		{
			const ToolRun run = RunTool(command);
			ASSERT_EQ(run.status, 0) << run.err;
		}
	}
	const std::filesystem::path source = KORVO_SOURCE_DIR;
	// Names with their output folder in front, such as Korvo/DB/TableKeys.h, so equal file names
	// in the two folders stay apart. The second loop looks its files up here.
	std::set<std::string> generated;
	for (const char* out : {"Korvo/DB", "Korvo/Template/Tables"})
		for (const auto& entry : std::filesystem::directory_iterator(folder / out))
		{
			const std::string name = std::string(out) + "/" + entry.path().filename().string();
			generated.insert(name);
			ASSERT_TRUE(std::filesystem::exists(source / name)) << name << " is generated but not checked in";
			// The row classes are the designer's once made; the rest is the generator's alone.
			if (!entry.path().filename().string().starts_with("Table") || name.ends_with("Keys.h"))
			{
				// BaseTableUnitData.h and TableKeys.h would be compared here. TableUnitData.h
				// would not, as it begins with Table and is no key class; for such a file being
				// there is enough.
				EXPECT_EQ(ReadText(entry.path()), ReadText(source / name)) << name << " differs from its sheet";
			}
		}
	// The other direction: a checked-in row base that no command produced has lost its sheet. Only
	// the BaseTable files are held to this, because the folder also has headers that come from no
	// sheet, such as ITable.h.
	for (const char* out : {"Korvo/DB", "Korvo/Template/Tables"})
		for (const auto& entry : std::filesystem::directory_iterator(source / out))
		{
			const std::string name = std::string(out) + "/" + entry.path().filename().string();
			if (entry.path().filename().string().starts_with("BaseTable"))
			{
				EXPECT_TRUE(generated.contains(name)) << name << " has no sheet";
			}
		}
}

TEST(CodeGenTest, NamesThatAreNoCppNamesAreRefusedWithTheirCell)
{
	// `expected` is a part of the error text, not all of it; most of them name the cell by column
	// letter and row number.
	struct Case
	{
		const char* sheetName;
		const char* text;
		const char* expected;
	};
	// Cells count from the top of the sheet, with comment rows included: in the second case the //
	// row is row 1, so the keyword `class`, third cell of the names row, is C2. The last case has
	// good columns and fails on its sheet name.
	const Case cases[] = {
	    {"Item", "DB_FIELD_NAMES\tvalue; }; void Evil() { system(\"id\"); } struct Z { int q\nDB_FIELD_TYPES\tint\n",
	     "cell B1 (DB_FIELD_NAMES): \"value; }; void Evil()"},
	    {"Item", "//\tnote\nDB_FIELD_NAMES\tname\tclass\nDB_FIELD_TYPES\tstring\tint\n",
	     "cell C2 (DB_FIELD_NAMES): \"class\" is no C++ name"},
	    {"Item", "DB_FIELD_NAMES\tvalue\tvalue\nDB_FIELD_TYPES\tint\tint\n",
	     "cell C1 (DB_FIELD_NAMES): \"value\" names"},
	    {"Item", "DB_FIELD_NAMES\tColumns\nDB_FIELD_TYPES\tint\n", "\"Columns\" is a name every row class has"},
	    {"Item", "DB_FIELD_NAMES\tgrade\nDB_FIELD_TYPES\tenum_Grade> x; #include <cstdlib>\n",
	     "cell B2 (DB_FIELD_TYPES): \"enum_Grade> x; #include <cstdlib>\" names an enumeration"},
	    {"Item", "DB_FIELD_PARTNERS\tg\"); evil(\"\nDB_FIELD_NAMES\tids\nDB_FIELD_TYPES\tlist_int\n",
	     "cell B1 (DB_FIELD_PARTNERS)"},
	    {"Item", "DB_FIELD_PARTNERS\tgroup\nDB_FIELD_NAMES\tid\nDB_FIELD_TYPES\tint\n", "holds no list"},
	    {"Item Z", "DB_FIELD_NAMES\tvalue\nDB_FIELD_TYPES\tint\n", "sheet \"Item Z\": the sheet name"},
	};
	for (const Case& c : cases)
	{
		const SheetFile sheet = Sheet(c.sheetName, c.text);
		// One list takes the errors of the schema and of the generator, so a case passes whichever
		// of the two steps reports it.
		TableErrors errors;
		std::vector<GeneratedFile> files;
		EXPECT_FALSE(CodeGen::CodeGenSheet(sheet, SheetImport::BuildSchema(sheet, errors), "Korvo/DB/", files, errors))
		    << c.text;
		// A refusal hands out no file at all, not even those that could have been made.
		EXPECT_TRUE(files.empty());
		EXPECT_NE(errors.Text().find(c.expected), std::string::npos) << errors.Text();
	}

	// The same refusal through the command: the bad sheet gives status 1, its cell is in the error
	// stream and no header is written.
	TempFolder folder;
	folder.Write("sheets/Item.tsv", cases[0].text);
	const ToolRun run =
	    RunTool({"generate", "--sheets", (folder / "sheets").string(), "--out", (folder / "out").string()});
	EXPECT_EQ(run.status, 1);
	EXPECT_NE(run.err.find("sheet Item, cell B1 (DB_FIELD_NAMES)"), std::string::npos) << run.err;
	EXPECT_FALSE(std::filesystem::exists(folder / "out/BaseTableItemData.h"));
	// The sheet in the folder is still the bad one, yet the status is 2 and not 1: a --keys value
	// that is no class name is reported as a wrong argument ahead of any sheet problem.
	const ToolRun badClass = RunTool({"generate", "--sheets", (folder / "sheets").string(), "--out",
	                                  (folder / "out").string(), "--keys", "Keys { }; int main(){return 0;} struct X"});
	EXPECT_EQ(badClass.status, 2);
	EXPECT_NE(badClass.err.find("--keys \"Keys { }"), std::string::npos) << badClass.err;
}

TEST(CodeGenTest, CommentRowsStayCommentText)
{
	// A quoted CSV cell may hold line breaks; none of them may end the comment.
	const SheetFile sheet = Sheet("Item",
	                              "//,\"Drops.\n}; int evil = 1; //\nstruct Z {\\\",x\nDB_FIELD_NAMES,value\n"
	                              "DB_FIELD_TYPES,int\n",
	                              SheetReader::Format::Csv);
	TableErrors errors;
	std::vector<GeneratedFile> files;
	ASSERT_TRUE(CodeGen::CodeGenSheet(sheet, SheetImport::BuildSchema(sheet, errors), "Korvo/DB/", files, errors))
	    << errors.Text();
	// Goes through the header line by line, because each line of the cell's text needs its own
	// comment sign. A line without one would be compiled as code.
	std::istringstream header(files[0].text);
	for (std::string line; std::getline(header, line);)
	{
		if (line.find("evil") != std::string::npos || line.find("Drops") != std::string::npos)
		{
			// rfind with position 0 can match only at the start of the line, so this asks for the
			// prefix and not just for its presence.
			EXPECT_EQ(line.rfind("/// ", 0), 0u) << line;
		}
		// In C++ a backslash at the end of a line joins the next one to it, so a comment ending
		// that way would swallow the declaration below.
		EXPECT_FALSE(line.starts_with("//") && line.ends_with("\\"))
		    << "a comment line ending in \\ continues: " << line;
	}
	// The carriage return turns into a blank and the closing backslash is dropped, which leaves
	// one line.
	EXPECT_EQ(CppNames::CommentLines("/// ", "a\rb\\", 120), std::vector<std::string>{"/// a b"});
}

TEST(CodeGenTest, GenerateKeepsExistingClassesAndNeverOverwritesTheRowClass)
{
	TempFolder folder;
	// The folder starts with both headers but without the source file, so one run shows the two
	// outcomes: what exists is kept, what is missing is made. Keeping a file still counts as
	// success.
	folder.Write("sheets/Item.tsv", "DB_FIELD_NAMES\tvalue\nDB_FIELD_TYPES\tint\nItem_1\t3\n");
	folder.Write("out/TableItemData.h", "// mine\n");
	folder.Write("out/BaseTableItemData.h", "// old\n");
	const std::vector<std::string> generate = {"generate", "--sheets", (folder / "sheets").string(), "--out",
	                                           (folder / "out").string()};
	ASSERT_EQ(RunTool(generate).status, 0);
	EXPECT_EQ(ReadText(folder / "out/BaseTableItemData.h"), "// old\n");
	EXPECT_TRUE(std::filesystem::exists(folder / "out/BaseTableItemData.cpp"));
	std::vector<std::string> overwrite = generate;
	overwrite.push_back("--overwrite");
	ASSERT_EQ(RunTool(overwrite).status, 0);
	EXPECT_NE(ReadText(folder / "out/BaseTableItemData.h").find("int _value = 0;"), std::string::npos);
	// --overwrite replaces the base class but not this one, so columns can change without losing
	// what was written into the row class.
	EXPECT_EQ(ReadText(folder / "out/TableItemData.h"), "// mine\n");
	// `number` is no type word. Item.tsv next to it is still good, but the run as a whole ends
	// with status 1 and Bad gets no header.
	folder.Write("sheets/Bad.tsv", "DB_FIELD_NAMES\tvalue\nDB_FIELD_TYPES\tnumber\n");
	EXPECT_EQ(RunTool(overwrite).status, 1) << "a sheet with a problem stops the whole generation";
	EXPECT_FALSE(std::filesystem::exists(folder / "out/BaseTableBadData.h"));
}

TEST(CodeGenTest, AssetSampleBaseAndUserContextClassesAreWholeFiles)
{
	TableErrors errors;
	GeneratedFile asset;
	ASSERT_TRUE(CodeGen::CodeGenDBAssetData("TableReward", "TableRewardData", "Korvo/DB/", asset, errors));
	EXPECT_EQ(asset.name, "TableReward.h");
	// Compares the full text, blank lines included, so any change to this template has to be
	// repeated here.
	EXPECT_EQ(asset.text, "#pragma once\n\n#include \"Korvo/DB/ITable.h\"\n#include \"Korvo/DB/TableRewardData.h\"\n\n"
	                      "namespace Korvo::Table\n{\n\n/// The table asset of the rows TableRewardData.\n"
	                      "using TableReward = ITable<TableRewardData>;\n\n} // namespace Korvo::Table\n");

	GeneratedFile sample;
	ASSERT_TRUE(CodeGen::CodeGenSampleBaseDBData("BaseTableSampleData", sample, errors));
	EXPECT_EQ(sample.name, "BaseTableSampleData.h");
	EXPECT_NE(sample.text.find("class BaseTableSampleData : public ITableData\n"), std::string::npos);
	EXPECT_NE(sample.text.find("void SetData(const std::vector<std::string>&, TableErrors&) override {}"),
	          std::string::npos);

	// A blank inside, a keyword, a sign that no name may hold, and an empty name. Both generators
	// must refuse each of them and leave a message.
	for (const char* name : {"Table Reward", "class", "A;B", ""})
	{
		TableErrors refused;
		EXPECT_FALSE(CodeGen::CodeGenDBAssetData(name, "TableRewardData", "Korvo/DB/", asset, refused)) << name;
		EXPECT_FALSE(CodeGen::CodeGenSampleBaseDBData(name, sample, refused)) << name;
		EXPECT_FALSE(refused.Empty()) << name;
	}

	const GeneratedFile client = CodeGen::CodeGenKorvoUserContextClient();
	// handEdited marks a file that is written once and then changed by people. The accessor test
	// below finds it set on the stub and not on the accessor.
	EXPECT_TRUE(client.handEdited);
	std::ifstream checkedIn(KORVO_SOURCE_DIR "/Korvo/DB/" + client.name, std::ios::binary);
	const std::string text((std::istreambuf_iterator<char>(checkedIn)), {});
	EXPECT_EQ(client.text, text) << "the generated class is the one checked in";
}

TEST(CodeGenTest, AccessorDerivesFromItsHandWrittenStub)
{
	// The two files belong together: the accessor includes the stub and derives from its class,
	// and the stub derives from TableAccessor. Code written into the stub therefore survives when
	// the accessor is generated again.
	TableErrors errors;
	GeneratedFile access, stub;
	ASSERT_TRUE(
	    CodeGen::CodeGenTableAccess("TableAbility", "TableAbilityData", "Example", "Korvo/DB/", access, errors));
	ASSERT_TRUE(CodeGen::CodeGenTableAccessExtensions("TableAbility", "TableAbilityData", "Example", "Korvo/DB/", stub,
	                                                  errors));
	EXPECT_EQ(access.name, "ExampleTableAccess_TableAbility.h");
	EXPECT_FALSE(access.handEdited);
	EXPECT_NE(access.text.find("#include \"Korvo/DB/ExampleTableAccess_TableAbility_Extensions.h\""),
	          std::string::npos);
	// The third argument, `Example`, goes in front of TableAccess in both the file name and the
	// namespace, while the class is the asset name without Table: TableAbility becomes Ability.
	EXPECT_NE(access.text.find("namespace Korvo::Table::ExampleTableAccess\n"), std::string::npos);
	EXPECT_NE(access.text.find("class Ability : public AbilityExtensions\n"), std::string::npos);

	EXPECT_EQ(stub.name, "ExampleTableAccess_TableAbility_Extensions.h");
	EXPECT_TRUE(stub.handEdited) << "written once, then the designer's";
	EXPECT_NE(stub.text.find("class AbilityExtensions : public TableAccessor<TableAbilityData>\n"), std::string::npos);
	EXPECT_NE(stub.text.find("#include \"Korvo/DB/TableAbilityData.h\""), std::string::npos);

	ASSERT_TRUE(CodeGen::CodeGenTableAccess("TableKorvoLocalization", "TableKorvoLocalizationData", "", "Korvo/DB/",
	                                        access, errors));
	EXPECT_NE(access.text.find("class KorvoLocalization : public"), std::string::npos) << "every Table is taken out";
	// Taking Table out of "Table" leaves an empty string, which cannot name a class. The next call
	// fails on the blank in "A b".
	EXPECT_FALSE(CodeGen::CodeGenTableAccess("Table", "TableData", "", "Korvo/DB/", access, errors))
	    << "nothing is left of the name";
	EXPECT_FALSE(CodeGen::CodeGenTableAccess("TableA b", "TableData", "", "Korvo/DB/", access, errors));
}

TEST(CodeGenTest, TemplatesFillTheirNamedBlanksAndIncludesFollowTheHeadersOrigin)
{
	using Korvo::CodeGenConstants;
	// A blank used twice is filled twice: X is 1 and Y is 2, so "${Y}${X}" becomes "21".
	EXPECT_EQ(CodeGenConstants::Fill("a ${X} b ${Y}${X}", {{"X", "1"}, {"Y", "2"}}), "a 1 b 21");
	// Only ${...} is a blank. The empty braces right behind it are code and must come through
	// unchanged.
	EXPECT_EQ(CodeGenConstants::Fill("{ int ${A}{}; }", {{"A", "x"}}), "{ int x{}; }") << "code braces stay";
	EXPECT_NE(CodeGenConstants::Fill(CodeGenConstants::SerializeDictionaryStringTable,
	                                 {{"Name", "Unit"}, {"Row", "TableUnitData"}})
	              .find("using SerializeDictionaryStringUnitData = SerializeDictionaryString<TableUnitData>;"),
	          std::string::npos);

	// A header that already has its angle brackets is taken as it is; a path without them gets
	// quotes.
	const std::pair<const char*, const char*> includes[] = {
	    {"<string>", "#include <string>\n"},
	    {"<vector>", "#include <vector>\n"},
	    {"<nlohmann/json.hpp>", "#include <nlohmann/json.hpp>\n"},
	    {"<nlohmann/json_fwd.hpp>", "#include <nlohmann/json_fwd.hpp>\n"},
	    {"engine/Transform.h", "#include \"engine/Transform.h\"\n"},
	    {"Korvo/UI/UIModel.h", "#include \"Korvo/UI/UIModel.h\"\n"},
	    {"Korvo/DB/ITable.h", "#include \"Korvo/DB/ITable.h\"\n"},
	    {"tests/fixtures/codegen/SamplePopupModel.h", "#include \"tests/fixtures/codegen/SamplePopupModel.h\"\n"},
	};
	for (const auto& [header, line] : includes)
		EXPECT_EQ(CodeGen::IncludeLine(header), line);
}

// The popup and sub-state of tests/fixtures/codegen, which the template tests compile and run, are what the
// commands of sheets/README.md give.
TEST(CodeGenTest, PopupAndSubStateGiveTheCheckedInFixturesByteForByte)
{
	// Relative, because --out ends up in the include lines: the files must name the fixture folder
	// and not the temporary one to equal those checked in.
	const std::filesystem::path fixtures = "tests/fixtures/codegen";
	TempFolder folder;
	{
		WorkingFolder working(folder.Path());
		for (const std::vector<std::string>& command :
		     {std::vector<std::string>{"popup", "--name", "SamplePopup", "--out", fixtures.string()},
		      std::vector<std::string>{"substate", "--screen", "UILobby", "--name", "Shop", "--out",
		                               fixtures.string()}})
		{
			const ToolRun run = RunTool(command);
			ASSERT_EQ(run.status, 0) << run.err;
		}
	}
	std::set<std::string> generated, checkedIn;
	for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / fixtures))
	{
		generated.insert(entry.path().filename().string());
		EXPECT_EQ(ReadText(entry.path()),
		          ReadText(std::filesystem::path(KORVO_SOURCE_DIR) / fixtures / entry.path().filename()))
		    << entry.path().filename();
		// Looks at the nine read, write and execute bits alone; 0644 lets the owner write and
		// everyone read.
		EXPECT_EQ(std::filesystem::status(entry.path()).permissions() & std::filesystem::perms::all,
		          std::filesystem::perms(0644))
		    << "sources are for everyone to read";
	}
	for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KORVO_SOURCE_DIR) / fixtures))
		checkedIn.insert(entry.path().filename().string());
	// Comparing the sets of names also finds a checked-in file that no command gives, which the
	// loop over the generated ones would pass over. A file added to the fixture folder by hand
	// therefore fails here.
	EXPECT_EQ(generated, checkedIn);
	EXPECT_EQ(generated.size(), 7u) << "four classes of the popup, three of the sub-state";
}

TEST(CodeGenTest, PopupAndSubStateRefuseBadNamesAndKeepExistingFiles)
{
	TempFolder folder;
	const std::string out = (folder / "out").string();
	// One character over the limit. The expected message below spells out 32, so a change of
	// MaxClassName has to reach that text too.
	const std::string longName(CodeGen::MaxClassName + 1, 'A');
	struct Case
	{
		std::vector<std::string> args;
		const char* expected;
	};
	// The limit applies to more than the given name: 26 letters alone would fit into 32, but with
	// the seven of UILobby they make 33. A popup path must be relative, free of `..` and closed by
	// a slash, so "Prefab" is refused where "Prefab/UI/" is taken below.
	const Case cases[] = {
	    {{"popup", "--name", "class"}, "popup name \"class\" is no C++ name"},
	    {{"popup", "--name", "Shop; } int evil; struct X {"}, "is no C++ name"},
	    {{"popup", "--name", longName}, "longer than 32 characters"},
	    {{"popup", "--name", "Shop", "--popup-path", "Prefab\"; int evil; //"}, "is no resource folder"},
	    {{"popup", "--name", "Shop", "--popup-path", "Prefab/../../etc/"}, "is no resource folder"},
	    {{"popup", "--name", "Shop", "--popup-path", "/Prefab/"}, "is no resource folder"},
	    {{"popup", "--name", "Shop", "--popup-path", "Prefab"}, "is no resource folder"},
	    {{"substate", "--screen", "UI Lobby", "--name", "Shop"}, "screen name \"UI Lobby\""},
	    {{"substate", "--screen", "UILobby", "--name", std::string(26, 'S')}, "longer than 32 characters"},
	    {{"substate", "--name", "Shop"}, "substate needs --out, --name and --screen"},
	};
	for (const Case& c : cases)
	{
		std::vector<std::string> args = c.args;
		// Leaves out --out for one case only, the substate with three arguments, whose message is
		// about the missing options. The others need it, so that nothing but the bad name or path
		// can stop them.
		if (c.args[0] != "substate" || c.args.size() > 3)
		{
			args.push_back("--out");
			args.push_back(out);
		}
		const ToolRun run = RunTool(args);
		EXPECT_EQ(run.status, 2) << c.expected;
		EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
		// Arguments are checked before anything touches the disk, so a refused run does not even
		// create the output folder.
		EXPECT_FALSE(std::filesystem::exists(out)) << c.expected;
	}

	// A quote or line break in the folder would end the include line early, so both commands
	// refuse it. `generate` does so as a wrong argument with status 2, though no sheet folder `s`
	// was set up here.
	const std::string quotedOut = "out\"\n#include <evil>";
	for (const std::vector<std::string>& args :
	     {std::vector<std::string>{"popup", "--name", "Shop", "--out", quotedOut},
	      std::vector<std::string>{"generate", "--sheets", "s", "--out", quotedOut}})
	{
		const ToolRun quoted = RunTool(args);
		EXPECT_EQ(quoted.status, 2);
		EXPECT_NE(quoted.err.find("goes into the include lines"), std::string::npos) << quoted.err;
	}

	const std::vector<std::string> popup = {"popup", "--name", "ShopPopup", "--out", out, "--popup-path", "Prefab/UI/"};
	ASSERT_EQ(RunTool(popup).status, 0);
	EXPECT_NE(ReadText(folder / "out/ShopPopupParam.h").find("kTemplatePath = \"Prefab/UI/\";"), std::string::npos);
	// One file that is already there stops the whole command and stays as it was. With --overwrite
	// the filled-in view is replaced, unlike the row class of `generate`.
	folder.Write("out/ShopPopupView.h", "// filled in\n");
	const ToolRun again = RunTool(popup);
	EXPECT_EQ(again.status, 1);
	EXPECT_NE(again.err.find("exists; nothing was written"), std::string::npos) << again.err;
	EXPECT_EQ(ReadText(folder / "out/ShopPopupView.h"), "// filled in\n");
	std::vector<std::string> overwrite = popup;
	overwrite.push_back("--overwrite");
	ASSERT_EQ(RunTool(overwrite).status, 0);
	EXPECT_NE(ReadText(folder / "out/ShopPopupView.h").find("class ShopPopupView"), std::string::npos);
}
