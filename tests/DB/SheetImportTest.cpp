/*
 * Takes sheet text through the reader and the importer to a table asset, and checks both the asset
 * and the wording of the errors. Small sheets go straight through Import, while RunTool drives the
 * command line with real folders and looks at exit status, printed text and files left behind. One
 * test imports the sheets of the source tree and compares them with the stored assets, so a change
 * to a sheet needs a new import. Tables are looked up by sheet name in a registry, which the last
 * test extends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "Korvo/DB/TableRegistry.h"
#include "Korvo/DB/Tools/SheetImport.h"
#include "Korvo/DB/Tools/TablesCommand.h"
#include "TableTestSupport.h"

using namespace Korvo::Table;
using TableTest::Rows;

namespace
{
struct Imported
{
	bool ok = false;
	std::string asset;
	TableErrors errors;
};

// Reads the text as tab-separated and imports it under the given name, which also selects the
// table. If reading fails the import is not tried; both steps report into the same error list.
Imported Import(std::string_view name, std::string_view text)
{
	Imported result;
	SheetFile sheet;
	result.ok = SheetReader::Read(name, text, SheetReader::Format::Tsv, sheet, result.errors) &&
	            SheetImport::ImportSheet(sheet, result.asset, result.errors);
	return result;
}

// The two header rows an Item sheet needs. Their marker words stand in the first column, where the
// data rows added by the tests have their key.
const char* const ItemHeader = "DB_FIELD_NAMES\tname\tprefab\tvalue\nDB_FIELD_TYPES\tstring\tstring\tint\n";

// Replaces both texts on every call, so a check after a run sees the output of that run alone.
int RunTool(const std::vector<std::string>& args, std::string& out, std::string& err)
{
	std::ostringstream o, e;
	const int status = TablesCommand::Run(args, o, e);
	out = o.str();
	err = e.str();
	return status;
}
} // namespace

TEST(SheetImport, RowsBecomeAnAssetInSheetOrder)
{
	// The comment row, the ignored row and the blank line must leave no entry. The key and the
	// number with spaces around them must be trimmed, so that Item_A is found and the value reads
	// as 10.
	const auto result = Import("Item", std::string("//\tdrop items\n") + ItemHeader +
	                                       "Item_B\tB\tItem_Exp_Small\t 10\n"
	                                       "DB_IGNORE\tnot a row\n"
	                                       "\n"
	                                       " Item_A \tA\tItem_Exp_Large\t100\n");
	ASSERT_TRUE(result.ok) << result.errors.Text();
	TableErrors errors;
	const auto table = ITable<TableItemData>::FromAssetText(result.asset, errors);
	ASSERT_TRUE(table) << errors.Text();
	EXPECT_EQ(table->sheetName, "Item");
	EXPECT_EQ(table->GetKeys(), (std::vector<std::string>{"Item_B", "Item_A"}));
	EXPECT_EQ(table->GetData("Item_B")->value(), 10);
	EXPECT_EQ(table->GetData("Item_A")->prefab(), "Item_Exp_Large");
	EXPECT_EQ(table->ToAssetText(), result.asset) << "reading and writing an asset changes nothing";
}

TEST(SheetImport, SkippedAndMissingCellsAreHandled)
{
	// A column skipped by an empty name and a row shorter than the header both import.
	const auto result = Import("Item", "DB_FIELD_NAMES\tname\t\tprefab\tvalue\n"
	                                   "DB_FIELD_TYPES\tstring\tint\tstring\tint\n"
	                                   "Item_1\tGem\tignored\tItem_Exp\n");
	ASSERT_TRUE(result.ok) << result.errors.Text();
	TableErrors errors;
	const auto table = ITable<TableItemData>::FromAssetText(result.asset, errors);
	ASSERT_TRUE(table);
	EXPECT_EQ(table->GetData("Item_1")->prefab(), "Item_Exp");
	// The row ends after prefab, and the missing value cell leaves the number at 0.
	EXPECT_EQ(table->GetData("Item_1")->value(), 0);
}

TEST(SheetImport, BadSheetsNameTableRowAndColumn)
{
	// One bad sheet and the pieces of text its error report must contain; other errors may stand
	// beside them.
	struct Case
	{
		const char* name;
		std::string sheet;
		std::string text;
		std::vector<std::string> expected;
	};
	// The spawns cell lists two units but its partner list of weights has one entry, which is the
	// mismatch expected below.
	const std::string roomRow =
	    TableTest::SheetFor<TableRoomData>({{"Room_1_1", "1", "1", "0", "0", "Room_C1_Small_A", "1", "FALSE", "0", "0",
	                                         "0", "0", "0", "0", "Unit_101,Unit_102", "1", "1,1"}});
	const Case cases[] = {
	    {"unreadable cell",
	     "Item",
	     std::string(ItemHeader) + "Item_1\tGem\tItem_Exp\tten\n",
	     {"TableItem, row \"Item_1\", column \"value\": cannot read \"ten\" as int"}},
	    {"bad enumeration member",
	     "Unit",
	     TableTest::SheetFor<TableUnitData>({{"Unit_9", "Boss", "p", "i", "Stats_1", "Boss"}}),
	     {"TableUnit, row \"Unit_9\", column \"type\": cannot read \"Boss\" as enum_MonsterGrade"}},
	    {"repeated key",
	     "Item",
	     std::string(ItemHeader) + "Item_1\ta\tp\t1\nItem_1\tb\tp\t2\n",
	     {"TableItem, row \"Item_1\": line 4 repeats the key of line 3"}},
	    {"partner lists of different lengths",
	     "Room",
	     roomRow,
	     {"TableRoom, row \"Room_1_1\", column \"weights\": holds 1 items but \"spawns\" holds 2"}},
	    {"column the table lacks",
	     "Item",
	     "DB_FIELD_NAMES\tname\tprefab\tvalue\tcolour\nDB_FIELD_TYPES\tstring\tstring\tint\tstring\n",
	     {"TableItem, column \"colour\": the sheet column is not a column of the table"}},
	    {"column the sheet lacks",
	     "Item",
	     "DB_FIELD_NAMES\tname\tvalue\nDB_FIELD_TYPES\tstring\tint\n",
	     {"TableItem, column \"prefab\": the sheet has no such column"}},
	    {"type of another kind",
	     "Item",
	     "DB_FIELD_NAMES\tname\tprefab\tvalue\nDB_FIELD_TYPES\tstring\tstring\tfloat\n",
	     {"TableItem, column \"value\": the sheet declares the type \"float\" but the table needs \"int\""}},
	    {"unknown type word",
	     "Item",
	     "DB_FIELD_NAMES\tname\tprefab\tvalue\nDB_FIELD_TYPES\tstring\tstring\tList_int\n",
	     {"sheet Item, column \"value\": unknown type word \"List_int\""}},
	    {"no header rows",
	     "Item",
	     "Item_1\ta\tb\t1\n",
	     {"sheet Item: no row starts with DB_FIELD_NAMES", "sheet Item: no row starts with DB_FIELD_TYPES"}},
	    {"sheet of no table", "Monsters", std::string(ItemHeader), {"sheet Monsters: no table has this name"}},
	};
	for (const auto& c : cases)
	{
		const auto result = Import(c.sheet, c.text);
		EXPECT_FALSE(result.ok) << c.name;
		// A failed import must hand back no partial asset that a caller could write out.
		EXPECT_TRUE(result.asset.empty()) << c.name;
		for (const auto& expected : c.expected)
			EXPECT_NE(result.errors.Text().find(expected), std::string::npos)
			    << c.name << ": expected \"" << expected << "\" in\n"
			    << result.errors.Text();
	}
}

TEST(SheetImport, ToolWritesNothingWhenAnySheetIsBad)
{
	TempFolder folder;
	folder.Write("sheets/Item.tsv", std::string(ItemHeader) + "Item_1\tGem\tItem_Exp\t10\n");
	folder.Write("sheets/Define.tsv", "DB_FIELD_NAMES\tintValue\tfloatValue\tstringValue\n"
	                                  "DB_FIELD_TYPES\tint\tfloat\tstring\nDEF_X\t1\tone\t\n");
	// This text would fail any import, yet the later runs succeed and count two tables, so the
	// file has to be passed over.
	folder.Write("sheets/Item&old.tsv", "not a sheet at all");
	// Not what an import would produce, so any write to this file would show.
	folder.Write("out/TableItem.json", "kept");
	const std::string sheets = (folder.Path() / "sheets").string();
	const std::string out = (folder.Path() / "out").string();
	std::string stdoutText, stderrText;

	// Item is good and Define has a word in a float column. The run must hold back the good table
	// as well, or the assets would come from different states of the sheets.
	EXPECT_EQ(RunTool({"import", "--sheets", sheets, "--out", out}, stdoutText, stderrText), 1);
	EXPECT_NE(stderrText.find("TableDefine, row \"DEF_X\", column \"floatValue\""), std::string::npos) << stderrText;
	EXPECT_NE(stderrText.find("no asset was written"), std::string::npos);
	EXPECT_EQ(folder.Read("out/TableItem.json"), "kept");
	EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out/TableDefine.json"));

	folder.Write("sheets/Define.tsv", "DB_FIELD_NAMES\tintValue\tfloatValue\tstringValue\n"
	                                  "DB_FIELD_TYPES\tint\tfloat\tstring\nDEF_X\t1\t1.5\t\n");
	// With --check the tool reports outdated assets through status 1 and writes nothing; the next
	// run proves that by still finding two changes.
	EXPECT_EQ(RunTool({"import", "--sheets", sheets, "--out", out, "--check"}, stdoutText, stderrText), 1);
	EXPECT_EQ(RunTool({"import", "--sheets", sheets, "--out", out}, stdoutText, stderrText), 0) << stderrText;
	EXPECT_NE(stdoutText.find("2 tables imported, 2 changed"), std::string::npos) << stdoutText;
	// The same sheets give the same assets, so a repeated import changes nothing and the check
	// after it returns 0.
	EXPECT_EQ(RunTool({"import", "--sheets", sheets, "--out", out}, stdoutText, stderrText), 0);
	EXPECT_NE(stdoutText.find("2 tables imported, 0 changed"), std::string::npos) << stdoutText;
	EXPECT_EQ(RunTool({"import", "--sheets", sheets, "--out", out, "--check"}, stdoutText, stderrText), 0);
}

// Status 2 means the command line was wrong, unlike status 1 for a failed import or check. An
// option without its value and an import without an output folder both count as wrong, while
// asking for help returns 0 and prints to standard output.
TEST(SheetImport, ToolUsage)
{
	std::string out, err;
	EXPECT_EQ(RunTool({}, out, err), 2);
	EXPECT_NE(err.find("usage: korvo-tables import"), std::string::npos);
	EXPECT_EQ(RunTool({"--help"}, out, err), 0);
	EXPECT_NE(out.find("--sheets DIR"), std::string::npos);
	EXPECT_EQ(RunTool({"export"}, out, err), 2);
	EXPECT_EQ(RunTool({"import", "--sheets"}, out, err), 2);
	EXPECT_NE(err.find("unexpected argument \"--sheets\""), std::string::npos) << err;
	EXPECT_EQ(RunTool({"import", "--sheets", "x"}, out, err), 2);
}

TEST(SheetImport, CheckedInAssetsAreWhatTheSheetsGive)
{
	// Both folders are imported into the same collection, so the count of 20 is their total.
	SheetImport::Assets assets;
	TableErrors errors;
	ASSERT_TRUE(SheetImport::ImportFolder(KORVO_SOURCE_DIR "/sheets", assets, errors)) << errors.Text();
	ASSERT_TRUE(SheetImport::ImportFolder(KORVO_SOURCE_DIR "/sheets/Korvo", assets, errors)) << errors.Text();
	EXPECT_EQ(assets.size(), 20u);
	// The comparison returns a list of differences, and an empty list means that the stored assets
	// are up to date.
	EXPECT_EQ(SheetImport::CompareAssets(KORVO_SOURCE_DIR "/Resources/Table", assets), std::vector<std::string>{})
	    << "run: korvo-tables import --sheets sheets --out Resources/Table (and --sheets sheets/Korvo)";
	// A second import into a fresh collection must give equal assets, so the result may not depend
	// on anything left from the first.
	SheetImport::Assets again;
	ASSERT_TRUE(SheetImport::ImportFolder(KORVO_SOURCE_DIR "/sheets", again, errors));
	ASSERT_TRUE(SheetImport::ImportFolder(KORVO_SOURCE_DIR "/sheets/Korvo", again, errors));
	EXPECT_EQ(again, assets);
}

TEST(SheetImport, LongCellsAreCutInMessagesAndOtherTablesCanRegister)
{
	// 500 digits do not fit an int. The message quotes the first 80 characters and then three
	// dots, which keeps a huge cell from flooding the report.
	const std::string longCell(500, '9');
	const auto result = Import("Item", std::string(ItemHeader) + "Item_1\tGem\tItem_Exp\t" + longCell + "\n");
	ASSERT_FALSE(result.ok);
	EXPECT_NE(result.errors.Text().find("cannot read \"" + std::string(80, '9') + "...\" as int"), std::string::npos)
	    << result.errors.Text();

	// A table set of its own (such as the framework's localisation) registers its tables by name.
	EXPECT_EQ(TableRegistry::Create("Loot"), nullptr);
	// The factory makes an empty table with Item's columns, so an Item header imports under the
	// new name. The test does not remove the entry again, so the name stays registered in this
	// process.
	TableRegistry::Register("Loot", [] { return std::make_unique<ITable<TableItemData>>(); });
	EXPECT_TRUE(Import("Loot", std::string(ItemHeader) + "Item_1\tGem\tItem_Exp\t10\n").ok);
	const auto names = TableRegistry::Names();
	EXPECT_NE(std::find(names.begin(), names.end(), "Loot"), names.end());
}
