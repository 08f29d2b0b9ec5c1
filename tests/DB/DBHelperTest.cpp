/*
 * Pins down how sheet text becomes typed table data: the type words and marker rows of a header,
 * the cell formats FieldCodec parses, its JSON side, and the check of a sheet's columns against a
 * row class. Most tests hand a small literal to one function and compare the value or the refusal.
 * The accepted spellings are the format of the sheets, so changing an expectation changes which
 * sheets can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Korvo/DB/DBHelper.h"
#include "Korvo/DB/FieldCodec.h"
#include "Korvo/DB/MonsterGrade.h"
#include "Korvo/DB/SerializeTable.h"
#include "Korvo/DB/TableSpawnLevelData.h"
#include "Korvo/DB/TableUnitData.h"
#include "Korvo/DB/Tools/KorvoUserReciever.h"
#include "Korvo/DB/Tools/Reference.h"
#include "Korvo/DB/Tools/SheetReader.h"

using namespace Korvo::Table;

namespace
{
// Rows are numbered from 0 in the order given and may differ in length, so a header row can stop
// before the last column.
SheetGrid Grid(const std::vector<std::vector<std::string>>& rows)
{
	SheetGrid grid;
	for (size_t i = 0; i < rows.size(); ++i)
		grid.Set(static_cast<int>(i), rows[i]);
	return grid;
}

// Returns the value after a refusal as well, which lets a caller check that it kept its default.
// Calls with `false` that drop the result ask only for the refusal.
template <class T> T Parsed(std::string_view cell, bool expectOk = true)
{
	T value{};
	EXPECT_EQ(FieldCodec<T>::Parse(cell, value), expectOk) << "cell '" << cell << "'";
	return value;
}
} // namespace

TEST(DBHelper, TypeWords)
{
	struct Case
	{
		const char* text;
		bool known;
		BasicFieldType type;
		bool isList;
		bool is2DList;
		const char* enumName;
	};
	// Plain words ignore case, as INT shows, but the list prefix does not: List_int is unknown. A
	// list2d word sets is2DList alone and leaves isList false.
	const Case cases[] = {
	    {"float", true, BasicFieldType::Float, false, false, ""},
	    {"INT", true, BasicFieldType::Int, false, false, ""},
	    {"list_string", true, BasicFieldType::String, true, false, ""},
	    {"list2d_int", true, BasicFieldType::Int, false, true, ""},
	    {"list_enum_AbilityType", true, BasicFieldType::Enum, true, false, "AbilityType"},
	    {"enum_MonsterGrade", true, BasicFieldType::Enum, false, false, "MonsterGrade"},
	    {"vector2", true, BasicFieldType::Vector2, false, false, ""},
	    {"128", true, BasicFieldType::Color, false, false, ""},
	    {"List_int", false, BasicFieldType::Undefined, false, false, ""},
	    {"number", false, BasicFieldType::Undefined, false, false, ""},
	};
	for (const auto& c : cases)
	{
		FieldInfo info;
		EXPECT_EQ(DBHelper::ParseFieldType(c.text, info), c.known) << c.text;
		EXPECT_EQ(info.type, c.type) << c.text;
		EXPECT_EQ(info.isList, c.isList) << c.text;
		EXPECT_EQ(info.is2DList, c.is2DList) << c.text;
		EXPECT_EQ(info.enumName, c.enumName) << c.text;
		EXPECT_EQ(info.isCustom, !c.known) << c.text;
	}
	// Way back from the parsed info: TypeWord must rebuild the word it came from, and SameType
	// must match the info that the codec gives for the C++ type.
	FieldInfo list;
	DBHelper::ParseFieldType("list_enum_MonsterGrade", list);
	EXPECT_EQ(list.TypeWord(), "list_enum_MonsterGrade");
	EXPECT_TRUE(list.SameType(FieldCodec<std::vector<MonsterGrade>>::Info()));
}

TEST(DBHelper, HeaderRows)
{
	// Both DB_IGNORE cells above the headers stand over the fourth column, `note`. The one in the
	// Unit_1 row comes after the headers and is plain data.
	const auto infos = DBHelper::CreateFieldInfos(Grid({
	    {"//", "a comment row", "", "DB_IGNORE"},
	    {"", "", "", "DB_IGNORE"},
	    {"DB_FIELD_NAMES", "name", "", "note", "level"},
	    {"DB_FIELD_TYPES", "string", "int", "string", ""},
	    {"Unit_1", "DB_IGNORE", "1", "x", "2"},
	}));
	// Skipped columns stay in the result, so an index is still the column's place in the sheet.
	ASSERT_EQ(infos.size(), 5u);
	// The first column is always the string `key`; its cells in the header rows hold the markers
	// and no name.
	EXPECT_EQ(infos.at(0).name, "key");
	EXPECT_EQ(infos.at(0).type, BasicFieldType::String);
	EXPECT_FALSE(infos.at(0).skip);
	EXPECT_EQ(infos.at(1).name, "name");
	EXPECT_FALSE(infos.at(1).skip) << "rows after the headers mark nothing";
	EXPECT_TRUE(infos.at(2).skip) << "an empty name cell";
	EXPECT_TRUE(infos.at(3).skip) << "the skip row above the headers";
	EXPECT_TRUE(infos.at(4).skip) << "an empty type cell";

	EXPECT_TRUE(DBHelper::CreateFieldInfos(SheetGrid{}).empty());
}

TEST(DBHelper, ScalarCells)
{
	// Blanks around a number and a plus sign are taken, and an empty cell is 0 without an error.
	// The rest must be a number to its end, so "12abc" is refused and does not become 12;
	// 99999999999 is beyond the int maximum of 2147483647.
	EXPECT_EQ(Parsed<int>(" 7 "), 7);
	EXPECT_EQ(Parsed<int>("+3"), 3);
	EXPECT_EQ(Parsed<int>(""), 0);
	EXPECT_EQ(Parsed<int>("12abc", false), 0);
	EXPECT_EQ(Parsed<int>("1.5", false), 0);
	EXPECT_EQ(Parsed<int>("99999999999", false), 0);
	EXPECT_FLOAT_EQ(Parsed<float>("1.5"), 1.5f);
	EXPECT_FLOAT_EQ(Parsed<float>("-2e-1"), -0.2f);
	Parsed<float>("1,5", false);
	Parsed<float>("nan", false);
	// This is 2^53 + 1, which a double cannot hold, so a codec that went through double would give
	// ...992 here.
	EXPECT_EQ(Parsed<int64_t>("9007199254740993"), 9007199254740993LL);
	Parsed<uint64_t>("-1", false);

	// A number other than 0 is true, and the two words ignore case; "yes" is neither.
	EXPECT_TRUE(Parsed<bool>("2"));
	EXPECT_TRUE(Parsed<bool>("TRUE"));
	EXPECT_FALSE(Parsed<bool>("false"));
	EXPECT_FALSE(Parsed<bool>("0"));
	Parsed<bool>("yes", false);

	// An enumeration is read by its name in any case or by its number, and an empty cell gives
	// None.
	EXPECT_EQ(Parsed<MonsterGrade>("champion"), MonsterGrade::Champion);
	EXPECT_EQ(Parsed<MonsterGrade>("3"), MonsterGrade::Unique);
	EXPECT_EQ(Parsed<MonsterGrade>(""), MonsterGrade::None);
	Parsed<MonsterGrade>("Boss", false);

	EXPECT_EQ(Parsed<std::string>(" keeps blanks "), " keeps blanks ");
}

TEST(DBHelper, ListsAndGroups)
{
	// Empty items fall out of a list, so "3, 4,,5" has three numbers. The blank before 4 is
	// trimmed for ints, while a string item keeps it.
	EXPECT_EQ(Parsed<std::vector<int>>("3, 4,,5"), (std::vector<int>{3, 4, 5}));
	EXPECT_EQ(Parsed<std::vector<std::string>>("a, b"), (std::vector<std::string>{"a", " b"}));
	EXPECT_TRUE(Parsed<std::vector<float>>("").empty());
	Parsed<std::vector<int>>("1,two,3", false);
	EXPECT_EQ(Parsed<std::vector<bool>>("1,0,true"), (std::vector<bool>{true, false, true}));

	// Components that are missing at the end become 0, as in "(3)"; one that is no number refuses
	// the cell.
	EXPECT_EQ(Parsed<Korvo::SerializeVector2>("(1.5,2)"), Korvo::SerializeVector2(1.5f, 2));
	EXPECT_EQ(Parsed<Korvo::SerializeVector2>("(3)"), Korvo::SerializeVector2(3, 0));
	EXPECT_EQ(Parsed<Korvo::SerializeVector3>("(1,2,3)"), Korvo::SerializeVector3(1, 2, 3));
	Parsed<Korvo::SerializeVector2>("(1,x)", false);
	// Channels are written from 0 to 255 and stored as 0 to 1, so 255 becomes 1 and 256 is
	// refused. A missing alpha is 0 and not opaque.
	EXPECT_EQ(Parsed<Korvo::SerializeColor>("(255,0,0,255)"), Korvo::SerializeColor(1, 0, 0, 1));
	EXPECT_EQ(Parsed<Korvo::SerializeColor>("(255,0,0)"), Korvo::SerializeColor(1, 0, 0, 0));
	Parsed<Korvo::SerializeColor>("(256,0,0)", false);

	using V2 = Korvo::SerializeVector2;
	EXPECT_EQ(Parsed<std::vector<V2>>("(1,2)(3,4)"), (std::vector<V2>{{1, 2}, {3, 4}}));
	// The comma between two groups counts as an element of its own, a zero vector, so this cell
	// gives three values. Groups follow each other directly or after a blank.
	EXPECT_EQ(Parsed<std::vector<V2>>("(1,2),(3,4)"), (std::vector<V2>{{1, 2}, {0, 0}, {3, 4}}));
	EXPECT_EQ(Parsed<std::vector<V2>>("(1,2) (3,4)"), (std::vector<V2>{{1, 2}, {3, 4}}));

	EXPECT_EQ(Parsed<std::vector<std::vector<int>>>("(1,2)(3)"), (std::vector<std::vector<int>>{{1, 2}, {3}}));
	EXPECT_EQ(Parsed<std::vector<std::vector<std::string>>>("(a,b)"),
	          (std::vector<std::vector<std::string>>{{"a", "b"}}));
	Parsed<std::vector<std::vector<int>>>("(1,x)", false);
}

TEST(DBHelper, MarkerRows)
{
	using Cells = std::vector<std::string>;
	EXPECT_TRUE(DBHelper::IsMarkerRow(Cells{}));
	EXPECT_TRUE(DBHelper::IsMarkerRow(Cells{"  // ", "x"}));
	EXPECT_TRUE(DBHelper::IsMarkerRow(Cells{"DB_IGNORE"}));
	EXPECT_TRUE(DBHelper::IsMarkerRow(Cells{"DB_FIELD_TYPES", "int"}));
	// A key of blanks counts as no key, whatever stands in the row's other cells.
	EXPECT_TRUE(DBHelper::IsMarkerRow(Cells{" ", "1"}));
	EXPECT_FALSE(DBHelper::IsMarkerRow(Cells{" Unit_1 "}));
}

TEST(FieldCodec, JsonOfTheWrongKindIsRefused)
{
	using Json = nlohmann::ordered_json;
	// Starts at 7 so that the refusals can be seen to leave the target alone. 1e300 is a valid
	// double but far above the largest float, and "1" is text even though it spells a number.
	float f = 7;
	EXPECT_FALSE(FieldCodec<float>::FromJson(Json(1e300), f));
	EXPECT_FALSE(FieldCodec<float>::FromJson(Json("1"), f));
	EXPECT_FLOAT_EQ(f, 7);
	EXPECT_TRUE(FieldCodec<float>::FromJson(Json(3), f));
	int i = 0;
	EXPECT_FALSE(FieldCodec<int>::FromJson(Json(1.5), i));
	// Both sides of the lower bound: -2147483648 is the smallest 32-bit int, and one less must be
	// refused and not wrap round.
	EXPECT_FALSE(FieldCodec<int>::FromJson(Json(-2147483649LL), i));
	EXPECT_TRUE(FieldCodec<int>::FromJson(Json(-2147483648LL), i));
	MonsterGrade grade{};
	EXPECT_TRUE(FieldCodec<MonsterGrade>::FromJson(Json("Champion"), grade));
	EXPECT_EQ(grade, MonsterGrade::Champion);
	EXPECT_FALSE(FieldCodec<MonsterGrade>::FromJson(Json("Boss"), grade));
	EXPECT_EQ(FieldCodec<MonsterGrade>::ToJson(MonsterGrade::Unique), Json("Unique"));
	// A value without a name is written as its number, so it is not lost on the way to JSON.
	EXPECT_EQ(FieldCodec<MonsterGrade>::ToJson(static_cast<MonsterGrade>(9)), Json(9));
	std::vector<int> list;
	// One element of the wrong kind refuses the whole list.
	EXPECT_FALSE(FieldCodec<std::vector<int>>::FromJson(Json::parse("[1, \"2\"]"), list));
	Korvo::SerializeVector2 v;
	EXPECT_FALSE(FieldCodec<Korvo::SerializeVector2>::FromJson(Json::parse(R"({"x":1e300,"y":0})"), v));
	// Widened to double, 0.1f would print as 0.10000000149011612; the codec has to give the short
	// form.
	EXPECT_EQ(FieldCodec<float>::ToJson(0.1f).dump(), "0.1");
}

TEST(DBHelper, ToolTypeNamesDefaultsAndPaths)
{
	FieldInfo list;
	ASSERT_TRUE(DBHelper::ParseFieldType("list_enum_AbilityType", list));
	FieldInfo grid;
	ASSERT_TRUE(DBHelper::ParseFieldType("list2d_int", grid));
	// These names are in the tool's own List<...> spelling, not the std::vector types that the
	// generated classes declare.
	EXPECT_EQ(DBHelper::GetVariableTypeFor(list), "List<AbilityType>");
	EXPECT_EQ(DBHelper::GetVariableTypeFor(grid), "List<List<int>>");
	EXPECT_EQ(DBHelper::GetVariableTypeFor(BasicFieldType::ULong), "ulong");
	EXPECT_EQ(DBHelper::GetVariableTypeFor(BasicFieldType::Vector2), "Vector2");
	// Groups get a literal of zeros with as many parts as the type has. ULong is empty while Int
	// and Double are "0".
	const std::pair<BasicFieldType, const char*> defaults[] = {
	    {BasicFieldType::Vector2, "(0,0)"}, {BasicFieldType::Vector3, "(0,0,0)"}, {BasicFieldType::Color, "(0,0,0,0)"},
	    {BasicFieldType::ULong, ""},        {BasicFieldType::Enum, ""},           {BasicFieldType::AudioClip, ""},
	    {BasicFieldType::Int, "0"},         {BasicFieldType::Double, "0"}};
	for (const auto& [type, literal] : defaults)
		EXPECT_EQ(DBHelper::GetDefaultValueForType(type), literal) << DBHelper::TypeName(type);
	EXPECT_TRUE(DBHelper::IsEngineObjectType("Material"));
	EXPECT_FALSE(DBHelper::IsEngineObjectType(BasicFieldType::String));
	EXPECT_EQ(Korvo::Reference::GetPath(Korvo::eRootType::Korvo, Korvo::eLibraryType::DB, "Tables/"),
	          "Korvo/DB/Tables/");
	EXPECT_EQ(Korvo::Reference::GetPath(Korvo::eRootType::AssetKorvo, Korvo::eLibraryType::Template),
	          "Assets/Korvo/Template/");
	EXPECT_EQ(TableUnit::RemoveUnderBarToken("_key"), "key");
	EXPECT_EQ(TableUnit::RemoveUnderBarToken("name"), "name");
}

TEST(DBHelper, TheColumnCheckFindsSheetsThatNoLongerMatchTheirRowClass)
{
	// Gives the column infos of a sheet written as text, which is the form the column check takes.
	const auto infos = [](std::string_view text)
	{
		SheetFile sheet;
		TableErrors errors;
		EXPECT_TRUE(SheetReader::Read("SpawnLevel", text, SheetReader::Format::Tsv, sheet, errors));
		return DBHelper::CreateFieldInfos(sheet.grid);
	};
	// `note` has an empty type cell and is therefore skipped, so the three columns left still
	// match the row class.
	EXPECT_TRUE(DBHelper::IsScriptColummEquls<TableSpawnLevelData>(
	    infos("DB_FIELD_NAMES\tspawns\tnote\tweights\tlevels\nDB_FIELD_TYPES\tlist_string\t\tlist_float\tlist_int\n")));
	EXPECT_FALSE(DBHelper::IsScriptColummEquls<TableSpawnLevelData>(infos(
	    "DB_FIELD_NAMES\tspawns\tweights\tlevels\textra\nDB_FIELD_TYPES\tlist_string\tlist_float\tlist_int\tint\n")))
	    << "a column more";
	// The number of columns is right here, so the check must compare names and not just count
	// them. The case after it keeps the names and changes only a type.
	EXPECT_FALSE(DBHelper::IsScriptColummEquls<TableSpawnLevelData>(
	    infos("DB_FIELD_NAMES\tspawns\tweight\tlevels\nDB_FIELD_TYPES\tlist_string\tlist_float\tlist_int\n")))
	    << "a column renamed";
	EXPECT_FALSE(DBHelper::IsScriptColummEquls<TableSpawnLevelData>(
	    infos("DB_FIELD_NAMES\tspawns\tweights\tlevels\nDB_FIELD_TYPES\tlist_string\tfloat\tlist_int\n")))
	    << "a list that became one value";
}
