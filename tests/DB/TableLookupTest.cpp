/*
 * Tests looking up table rows by key, by position and by level, and what is logged when a lookup
 * fails. The tests write small assets into a temporary resources folder, and a lookup loads the
 * table from it. Key lookups need nothing more, while positions and levels come from indexes that
 * Init builds from the loaded rows and Release drops. Log text is part of the checked behaviour,
 * so a LogCapture is in place before a lookup that should report.
 */
#include <gtest/gtest.h>

#include "Korvo/DB/Table.h"
#include "TableTestSupport.h"
#include "engine/Log.h"

using namespace Korvo::Table;
using TableTest::Rows;

namespace
{
/// Room rows in the column order of the table: key, chapter, level, damageMultiply, healthMultiply.
Rows RoomRows(const std::vector<std::pair<std::string, int>>& keyAndChapter)
{
	// Cells after the fifth are left out. A damageMultiply of 0.2 with a healthMultiply of 0 gives
	// a row one modifier, which the position test relies on.
	Rows rows;
	for (const auto& [key, chapter] : keyAndChapter)
		rows.push_back({key, std::to_string(chapter), "5", "0.2", "0"});
	return rows;
}
} // namespace

TEST(TableLookup, MissingAssetIsReportedOnceAndLoadedWhenItAppears)
{
	TableTest::TempResources resources;
	Engine::LogCapture log;
	EXPECT_EQ(Table::Stats::GetData("Stats_1"), nullptr);
	EXPECT_EQ(Table::Stats::GetTable(), nullptr);
	EXPECT_FALSE(Table::Stats::Contains("Stats_1"));
	// Three lookups give one message, and no key warnings are added while the table itself is
	// missing.
	EXPECT_EQ(log.Count("the asset \"Table/TableStats\" does not exist"), 1) << log.Text();
	EXPECT_EQ(log.Count("Not Find"), 0);

	resources.WriteTable<TableStatsData>({{"Stats_1", "1"}});
	ASSERT_NE(Table::Stats::GetData("Stats_1"), nullptr);
	EXPECT_EQ(Table::Stats::GetData("Stats_1")->projCount(), 1);
}

TEST(TableLookup, MissingKeyWarnsOncePerCall)
{
	TableTest::TempResources resources;
	resources.WriteTable<TableStatsData>({{"Stats_1"}});
	Engine::LogCapture log;
	EXPECT_EQ(Table::Stats::GetData("Stats_999"), nullptr);
	EXPECT_EQ(Table::Stats::GetData("Stats_999"), nullptr);
	// The newline closes the pattern, so the key in the message must match in full.
	EXPECT_EQ(log.Count("Not Find TableStatsData // KeyName : Stats_999\n"), 2) << log.Text();
	EXPECT_EQ(Table::Stats::GetData(""), nullptr);
	EXPECT_TRUE(log.Contains("Not Find TableStatsData // KeyName : \n"));
	EXPECT_FALSE(Table::Stats::Contains("Stats_999"));
	EXPECT_EQ(log.Count("Not Find"), 3) << "Contains is silent";
}

TEST(TableLookup, MalformedAssetsAreRefusedWithTheirProblem)
{
	struct Case
	{
		const char* name;
		std::string asset;
		const char* expected;
	};
	const std::string good = TableTest::AssetFor<TableItemData>({{"Item_1", "Gem", "Item_Exp", "10"}});
	// Swaps the first match in the good asset. The fragment has to occur exactly as the asset is
	// written, spacing and line ends included: without a match find gives npos and replace throws.
	auto replaced = [&](const std::string& from, const std::string& to)
	{
		std::string text = good;
		text.replace(text.find(from), from.size(), to);
		return text;
	};
	// One bad cell refuses the whole table, so Item_1 is not found either. 4294967296 is 2 to the
	// power 32 and does not fit a 32-bit int. "Item_1" followed by a newline matches the entry in
	// the key list and not the key inside the row, so changing it makes the two disagree.
	const Case cases[] = {
	    {"not JSON", "{\"sheetName\":", "TableItem: the asset is not valid JSON"},
	    {"wrong shape", "[]", "the asset must hold \"sheetName\" and \"_tableDatas\""},
	    {"wrong value type", replaced("\"value\":10", "\"value\":\"10\""),
	     "TableItem, row \"Item_1\", column \"value\": cannot read \"10\" as int"},
	    {"integer out of range", replaced("\"value\":10", "\"value\":4294967296"), "column \"value\": cannot read"},
	    {"missing column", replaced(",\"value\":10", ""), "TableItem, row \"Item_1\", column \"value\": missing"},
	    {"keys and rows disagree", replaced("\"Item_1\"\n", "\"Item_2\"\n"),
	     "TableItem, row \"Item_2\", column \"key\": the row's own key is \"Item_1\""},
	    {"array lengths differ", replaced("\"Item_1\"\n", "\"Item_1\", \"Item_2\"\n"),
	     "\"m_keys\" holds 2 keys but \"m_values\" holds 1 rows"},
	};
	for (const auto& c : cases)
	{
		// A fresh folder for each case keeps the asset of one out of the next.
		TableTest::TempResources resources;
		resources.Write("Table/TableItem.json", c.asset);
		Engine::LogCapture log;
		EXPECT_EQ(Table::Item::GetData("Item_1"), nullptr) << c.name;
		EXPECT_TRUE(log.Contains(c.expected)) << c.name << ":\n" << log.Text();
	}
}

TEST(TableLookup, RoomPositionsFollowRowOrder)
{
	TableTest::TempResources resources;
	// The rooms of chapter 2 stand on both sides of Room_1_7, so positions must count within a
	// chapter: Room_1_7 is the eighth row but position 7 of chapter 1. Positions start at 1.
	resources.WriteTable<TableRoomData>(RoomRows({{"Room_1_1", 1},
	                                              {"Room_1_2", 1},
	                                              {"Room_1_3", 1},
	                                              {"Room_1_4", 1},
	                                              {"Room_1_5", 1},
	                                              {"Room_1_6", 1},
	                                              {"Room_2_A", 2},
	                                              {"Room_1_7", 1},
	                                              {"Room_2_B", 2},
	                                              {"Room_TEST", 0}}));
	EXPECT_EQ(Table::Room::GetData(2, 1), nullptr) << "positions need Init";
	EXPECT_NE(Table::Room::GetData("Room_2_A"), nullptr) << "keys do not";
	Table::Room::Init();
	EXPECT_EQ(Table::Room::GetData(2, 1)->Key(), "Room_2_A");
	EXPECT_EQ(Table::Room::GetData(2, 2)->Key(), "Room_2_B");
	EXPECT_EQ(Table::Room::GetData(2, 3), nullptr);
	EXPECT_EQ(Table::Room::GetData(2, 0), nullptr);
	EXPECT_EQ(Table::Room::GetData(1, 7)->Key(), "Room_1_7");
	EXPECT_EQ(Table::Room::GetDatas(1)->size(), 7u);
	EXPECT_TRUE(Table::Room::IsLastRoom(2, 2));
	EXPECT_FALSE(Table::Room::IsLastRoom(2, 1));
	EXPECT_TRUE(Table::Room::IsLastRoom(5, 1)) << "a chapter without rooms has nothing after";
	// Chapter 0 exists through Room_TEST.
	EXPECT_TRUE(Table::Room::Exists(0));
	EXPECT_FALSE(Table::Room::Exists(3));

	const auto* modifiers = Table::Room::GetData("Room_1_1")->Modifiers();
	ASSERT_NE(modifiers, nullptr);
	ASSERT_EQ(modifiers->Count(), 1u);
	const auto& damage = *modifiers->Find(StatsType::Damage);
	ASSERT_EQ(damage.size(), 1u);
	// The key of the row is the modifier's source, and equality includes it.
	EXPECT_EQ(damage[0], StatModifier(0.2f, StatModType::Mul, "Room_1_1"));

	Table::Room::Release();
	EXPECT_EQ(Table::Room::GetDatas(1), nullptr);
}

TEST(TableLookup, LevelIndexesOfAbilitiesSkillsAndPlayers)
{
	TableTest::TempResources resources;
	// The last cell is the group: 0 for Ability_1 and 7 for Ability_2. Ability_3 stops after its
	// name and has no level rows below.
	resources.WriteTable<TableAbilityData>(
	    {{"Ability_1", "A", "Skill", "A", "0", "0"}, {"Ability_2", "B", "Stats", "B", "0", "7"}, {"Ability_3", "C"}});
	// A level is the position among the rows of the same ability, so the third row, AL_1_2, is
	// level 2 of Ability_1.
	resources.WriteTable<TableAbilityLevelData>(
	    {{"AL_1_1", "Ability_1"}, {"AL_2_1", "Ability_2"}, {"AL_1_2", "Ability_1"}});
	resources.WriteTable<TableSkillLevelData>({{"SL_1_1", "Skill_1"}, {"SL_1_2", "Skill_1"}});
	resources.WriteTable<TableUserLevelData>({{"USLV_1", "30"}, {"USLV_2", "44"}});
	EXPECT_EQ(Table::UserLevel::GetData(1), nullptr);
	Table::Init();

	EXPECT_FALSE(Table::Ability::Equals(0, "Ability_1")) << "group 0 is no group";
	EXPECT_TRUE(Table::Ability::Equals(7, "Ability_2"));
	EXPECT_FALSE(Table::Ability::Equals(7, "Ability_1"));

	EXPECT_EQ(Table::AbilityLevel::GetData("Ability_1", 2)->Key(), "AL_1_2");
	EXPECT_EQ(Table::AbilityLevel::GetDatas("Ability_1")->size(), 2u);
	// Maps the key of a level row back to its ability. The ability's own key is no level row and
	// gives an empty text.
	EXPECT_EQ(Table::AbilityLevel::GetSkillKey("AL_2_1"), "Ability_2");
	EXPECT_EQ(Table::AbilityLevel::GetSkillKey("Ability_2"), "");
	EXPECT_FALSE(Table::AbilityLevel::IsMaxLevel("Ability_1", 1));
	EXPECT_TRUE(Table::AbilityLevel::IsMaxLevel("Ability_1", 2));
	EXPECT_TRUE(Table::AbilityLevel::IsMaxLevel("Ability_3", 0)) << "no levels, no level-up";

	EXPECT_EQ(Table::SkillLevel::GetData("Skill_1", 2)->Key(), "SL_1_2");
	EXPECT_EQ(Table::SkillLevel::KeyToGroup("SL_1_1"), "Skill_1");
	// Drops this one index; the user levels below still answer.
	Table::SkillLevel::Release();
	EXPECT_EQ(Table::SkillLevel::KeyToGroup("SL_1_1"), "") << "a released index answers nothing";

	EXPECT_EQ(Table::UserLevel::GetData(1)->exp(), 30);
	EXPECT_EQ(Table::UserLevel::GetData(3), nullptr);
}

TEST(TableLookup, NamedConstants)
{
	TableTest::TempResources resources;
	resources.WriteTable<TableDefineData>({{"DEF_A", "3", "0.6", "x"}});
	EXPECT_FLOAT_EQ(Table::AsFloat("DEF_A"), 0.6f);
	// Each accessor reads its own column: this gives 3, not the 0 that 0.6 would be cut to.
	EXPECT_EQ(Table::AsInt("DEF_A"), 3);
	Engine::LogCapture log;
	// A missing constant reads as 0, so the warning is what tells it from a stored 0.
	EXPECT_EQ(Table::AsFloat("DEF_MISSING"), 0.0f);
	EXPECT_TRUE(log.Contains("Not Find TableDefineData // KeyName : DEF_MISSING"));
}

TEST(TableLookup, JsonFormAddsAndReplacesRows)
{
	TableTest::TempResources resources;
	resources.WriteTable<TableRoomData>(RoomRows({{"Room_1_1", 1}, {"Room_1_2", 1}}));
	Table::Room::Init();
	const std::string json = Table::Room::ToJson();
	EXPECT_EQ(json.find("{\"Room_1_1\":{\"key\":\"Room_1_1\",\"chapter\":1,\"level\":5"), 0u) << json;

	auto rows = nlohmann::ordered_json::parse(json);
	// A copy, taken before level is changed below, so Room_1_9 keeps level 5.
	auto added = rows["Room_1_2"];
	added["key"] = "Room_1_9";
	added["damageMultiply"] = 0.5;
	rows["Room_1_2"]["level"] = 8;
	nlohmann::ordered_json change = nlohmann::ordered_json::object();
	change["Room_1_2"] = rows["Room_1_2"];
	change["Room_1_9"] = added;
	// An object without any columns: it is reported and skipped, while the two good rows are still
	// applied.
	change["Broken"] = nlohmann::ordered_json::object();
	Engine::LogCapture log;
	Table::Room::FromJson(change);
	EXPECT_TRUE(log.Contains("TableRoom")) << "a broken row is reported";

	// Rows not named in the change stay, a replaced row keeps its place and a new one goes to the
	// end.
	EXPECT_EQ(Table::Room::GetDictionary()->Keys(), (std::vector<std::string>{"Room_1_1", "Room_1_2", "Room_1_9"}));
	ASSERT_NE(Table::Room::GetData("Room_1_9")->Modifiers(), nullptr) << "new rows are initialised";
	EXPECT_EQ(Table::Room::GetData(1, 2)->level(), 8) << "a replaced row is seen through the index";
	// The index holds the two rows that Init saw. Room_1_9 also belongs to chapter 1 but is
	// reached by key alone.
	EXPECT_EQ(Table::Room::GetDatas(1)->size(), 2u) << "the index is not rebuilt";
	EXPECT_FALSE(Table::Room::Contains("Broken"));
}
