/*
 * Checks how workbooks are opened, read cell by cell and imported as tables. Each test builds its
 * .xlsx files in a temporary folder, from plain grids or from hand-written XML parts, and then
 * reads them back through DBExcelDataHelper or SheetImport. Where a valid workbook is opened
 * directly, its Error() is asserted empty first, so the later expectations never run on a file
 * that failed to open.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Korvo/DB/Tools/DBExcelDataHelper.h"
#include "Korvo/DB/Tools/SheetImport.h"
#include "Korvo/DB/Tools/SheetReader.h"
#include "WorkbookFixture.h"
#include "engine/TempFolder.h"

using namespace Korvo::Table;

namespace
{
// Drops the row keys and appends the texts in iteration order. Rows are packed together, so a gap
// in the keys would move later rows up.
WorkbookFixture::Grid GridOf(const SheetFile& sheet)
{
	WorkbookFixture::Grid grid;
	for (const auto& [row, texts] : sheet.grid)
		grid.push_back(texts);
	return grid;
}

std::string ReadText(const std::filesystem::path& path)
{
	std::ifstream file(path);
	std::ostringstream text;
	text << file.rdbuf();
	return text.str();
}
} // namespace

TEST(WorkbookTest, ListsTableSheetsAndFindsTheirHeaderRows)
{
	TempFolder folder;
	// The marker in lower case with spaces around it is still found, so the search trims and
	// ignores case. The notes row pushes the names to row 2 and the types to row 3, counted from
	// 1.
	const WorkbookFixture::Grid unit = {{"// notes"}, {"  db_field_names ", "name"}, {"DB_FIELD_TYPES", "string"}};
	// "Unit&old" holds the same cells as "Unit" but is not listed, while "Room" is listed without
	// header rows: the name decides, not the content.
	WorkbookFixture::Write(folder / "Design.xlsx", {{"Unit", unit}, {"Unit&old", unit}, {"Room", {{"x"}}}});
	const DBExcelDataHelper helper(folder / "Design.xlsx");
	ASSERT_TRUE(helper.Error().empty()) << helper.Error();
	EXPECT_EQ(helper.GetSheetNames(), (std::vector<std::string>{"Unit", "Room"}));
	EXPECT_EQ(helper.GetFieldNameRowForSheet("Unit"), (DBExcelDataHelper::CellAddress{2, 1}));
	EXPECT_EQ(helper.GetFieldTypeRowForSheet("Unit"), (DBExcelDataHelper::CellAddress{3, 1}));
	EXPECT_FALSE(helper.GetFieldNameRowForSheet("Room"));
	EXPECT_FALSE(helper.GetRowForSheet("Missing", "DB_FIELD_NAMES"));
	EXPECT_EQ(helper.GetSheetData("Missing"), nullptr);
}

TEST(WorkbookTest, CellTextsOfEveryKind)
{
	TempFolder folder;
	// The parts use forms a reader must cope with: prefixed element names, a relationship target
	// with a leading slash, a string split into runs, a cell without a reference and a missing row
	// 2.
	WorkbookFixture::WriteParts(
	    folder / "Kinds.xlsx",
	    {{"xl/workbook.xml",
	      "<x:workbook xmlns:x=\"x\"><x:sheets><x:sheet name=\"S\" r:id=\"a\"/></x:sheets></x:workbook>"},
	     {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"a\" Target=\"/xl/s.xml\"/></Relationships>"},
	     {"xl/sharedStrings.xml",
	      "<sst><si><r><t>ri</t></r><r><t xml:space=\"preserve\">ch </t></r><rPh><t>ルビ</t></rPh>"
	      "</si><si><t>&lt;b&gt;</t></si></sst>"},
	     {"xl/s.xml", "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c>"
	                  "<c r=\"D1\" t=\"b\"><v>1</v></c></row><row r=\"3\"><c r=\"B3\"><v>2.5</v></c>"
	                  "<c r=\"C3\" t=\"inlineStr\"><is><t>inline</t></is></c><c r=\"E3\" t=\"s\"><v>99</v></c>"
	                  "</row></sheetData></worksheet>"}});
	const DBExcelDataHelper helper(folder / "Kinds.xlsx");
	ASSERT_TRUE(helper.Error().empty()) << helper.Error();
	const SheetGrid grid = DBExcelDataHelper::GetFields("S", *helper.GetSheetData("S"));
	ASSERT_EQ(grid.Count(), 3u);
	// The runs "ri" and "ch " join and the phonetic text is left out. The cell without a reference
	// follows A1 as B1, the absent C1 is filled with an empty text, and the boolean 1 reads as
	// TRUE.
	EXPECT_EQ(*grid.Find(0), (std::vector<std::string>{"rich ", "<b>", "", "TRUE"}));
	// Row 2 is not in the XML, yet it takes its place and is padded to the sheet's width. That
	// width is four, from D1; the empty E3 does not widen it.
	EXPECT_EQ(*grid.Find(1), (std::vector<std::string>{"", "", "", ""}));
	EXPECT_EQ(*grid.Find(2), (std::vector<std::string>{"", "2.5", "inline", ""}))
	    << "a shared string index beyond the list is an empty cell";
}

TEST(WorkbookTest, AWorkbookImportsLikeTheSameSheetAsText)
{
	TempFolder folder;
	const std::filesystem::path defineSheet = KORVO_SOURCE_DIR "/sheets/Define.tsv";
	SheetFile sheet;
	TableErrors errors;
	ASSERT_TRUE(SheetReader::Read("Define", ReadText(defineSheet), SheetReader::Format::Tsv, sheet, errors));
	// The workbook is written from the grid the text reader produced, so both imports start from
	// the same cells and a difference can only come from the workbook route.
	WorkbookFixture::Write(folder / "Design.xlsx", {{"Define", GridOf(sheet)}, {"Notes", {{"no tables here"}}}});

	SheetImport::Assets fromWorkbook;
	ASSERT_TRUE(SheetImport::ImportWorkbook(folder / "Design.xlsx", fromWorkbook, errors)) << errors.Text();
	std::string fromText;
	ASSERT_TRUE(SheetImport::ImportSheet(sheet, fromText, errors));
	ASSERT_EQ(fromWorkbook.size(), 1u) << "the sheet without header rows is no table";
	EXPECT_EQ(fromWorkbook["TableDefine.json"], fromText);
}

TEST(WorkbookTest, DamagedWorkbooksAreReportedByName)
{
	TempFolder folder;
	// The unnamed stream is destroyed at the end of the statement, which flushes and closes the
	// file before anything opens it.
	std::ofstream(folder / "Text.xlsx") << "not a package";
	// The sheet refers to relationship "a", which the empty relationship list does not hold.
	WorkbookFixture::WriteParts(
	    folder / "NoSheet.xlsx",
	    {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"S\" r:id=\"a\"/></sheets></workbook>"},
	     {"xl/_rels/workbook.xml.rels", "<Relationships/>"}});
	WorkbookFixture::WriteParts(folder / "BadXml.xlsx", {{"xl/workbook.xml", "<workbook><sheets>"},
	                                                     {"xl/_rels/workbook.xml.rels", "<Relationships/>"}});
	for (const char* name : {"Text.xlsx", "NoSheet.xlsx", "BadXml.xlsx", "Absent.xlsx"})
	{
		SheetImport::Assets assets;
		TableErrors errors;
		EXPECT_FALSE(SheetImport::ImportWorkbook(folder / name, assets, errors)) << name;
		EXPECT_NE(errors.Text().find(name), std::string::npos) << errors.Text();
	}
	EXPECT_TRUE(DBExcelDataHelper(folder / "Absent.xlsx").GetSheetNames().empty()) << "an absent file is empty";
	// Opening as new clears the way even though the same file failed to import above. It comes
	// last because it removes a file the loop needs.
	DBExcelDataHelper fresh(folder / "Text.xlsx", true);
	EXPECT_TRUE(fresh.Error().empty());
	EXPECT_FALSE(std::filesystem::exists(folder / "Text.xlsx")) << "a new workbook replaces the file";
}
