/*
 * Reads the template tables from the shipped assets, from an empty folder and through the table
 * registry. The tables stay loaded between lookups, so a change of the resource root has to be
 * followed by Unload to take effect. Missing rows and missing tables are told apart by what
 * reaches the captured log.
 */
#include <gtest/gtest.h>

#include "Korvo/DB/TableRegistry.h"
#include "Korvo/Template/Tables/ExampleTable.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TempFolder.h"

using Korvo::Table::ExampleTable;

namespace
{
class ExampleTableTest : public ::testing::Test
{
protected:
	void TearDown() override
	{
		// Restores the shipped assets and drops the loaded tables, so a test that used an empty
		// root can't influence the next one.
		Engine::Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
		ExampleTable::Unload();
	}
};
} // namespace

TEST_F(ExampleTableTest, DefineValuesAndBattlePassLevelsComeFromTheAssets)
{
	Engine::Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
	EXPECT_EQ(ExampleTable::ExampleDefineValue::GetExampleDefineValue("DefineValue_SEASON_TOTAL_DAY"), 35.0f);
	// The capture starts after the successful lookup. A missing key gives 0 and a log line, so
	// callers can't tell it from a stored 0 by the value.
	Engine::LogCapture log;
	EXPECT_EQ(ExampleTable::ExampleDefineValue::GetExampleDefineValue("DefineValue_NONE"), 0.0f);
	EXPECT_TRUE(log.Contains("Not Find TableExampleDefineValueData // KeyName : DefineValue_NONE"));

	const auto* first = ExampleTable::ExampleBattlePass::GetTableBattlePassDataWithNumber(1);
	ASSERT_NE(first, nullptr);
	EXPECT_EQ(first->Key(), ExampleTable::ExampleBattlePass::GetDictionary()->begin()->first);
	// Numbers run from 1 to the row count: 0 and count + 1 both give null.
	EXPECT_EQ(ExampleTable::ExampleBattlePass::GetTableBattlePassDataWithNumber(0), nullptr);
	const int count = static_cast<int>(ExampleTable::ExampleBattlePass::GetDictionary()->Count());
	EXPECT_NE(ExampleTable::ExampleBattlePass::GetTableBattlePassDataWithNumber(count), nullptr);
	EXPECT_EQ(ExampleTable::ExampleBattlePass::GetTableBattlePassDataWithNumber(count + 1), nullptr);

	const auto* gem = ExampleTable::ExampleReward::GetData(Korvo::Table::ExampleTableItemKeys::Reward_Gem);
	ASSERT_NE(gem, nullptr);
	EXPECT_EQ(gem->rewardType(), Korvo::Demo::RewardType::Gem);
	const auto* click = ExampleTable::ExampleSound::GetData("Sound_101001");
	ASSERT_NE(click, nullptr);
	EXPECT_EQ(click->mixer(), "Bgm");
	EXPECT_NE(ExampleTable::ExampleParameter::GetData("LogParameter_BestArena"), nullptr) << "a table of keys only";
}

TEST_F(ExampleTableTest, WithoutTheAssetsEveryLookupIsEmpty)
{
	TempFolder empty;
	Engine::Resources::SetRoot(empty.Path());
	// Without this, rows read by an earlier lookup could still answer.
	ExampleTable::Unload();
	Engine::LogCapture log;
	EXPECT_EQ(ExampleTable::ExampleSound::GetData("Sound_101002"), nullptr);
	EXPECT_EQ(ExampleTable::ExampleBattlePass::GetTableBattlePassDataWithNumber(1), nullptr);
	EXPECT_FALSE(log.Contains("Not Find")) << "no row warning without a table";
}

TEST_F(ExampleTableTest, TheToolCanImportTheTemplateTables)
{
	// Registering the template's tables adds to the registry and must not push out those of the
	// game, such as Unit.
	ExampleTable::RegisterTables();
	EXPECT_NE(Korvo::Table::TableRegistry::Create("ExampleShop"), nullptr);
	EXPECT_NE(Korvo::Table::TableRegistry::Create("Unit"), nullptr) << "the game's tables stay";
}
