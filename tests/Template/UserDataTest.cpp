/*
 * Runs the template's user data through its life: first start, save, next start, import from
 * another device and lookup by key. Most cases go through the static ExampleUserDataManager, where
 * Initialize stands for a program start and Save writes the file that the next Initialize reads.
 * The fixture's folder gives each case its own storage, so a case starts with no save file. Import
 * and FromJson then work on the manager's live data, while the lookup case uses a set of records
 * of its own.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Korvo/Save/LocalSave.h"
#include "UserDataFolder.h"
#include "engine/Log.h"

using namespace Korvo::UserData;
using Engine::SystemLanguage;

namespace
{
class UserDataTest : public ::testing::Test
{
protected:
	static Korvo::DateTime Now()
	{
		// The cast drops what is finer than a Korvo::TimeSpan tick, so the bounds taken around a
		// start compare at that resolution.
		return std::chrono::time_point_cast<Korvo::TimeSpan>(std::chrono::system_clock::now());
	}
	/// A second device's data as JSON: the local data with the user's level changed.
	static nlohmann::ordered_json OtherDevice(int level)
	{
		ExampleUserDatas other;
		other.CreateDatas();
		other.Initialize();
		other.user->level = level;
		// Differs from the default of 100, so a test can tell that the gold came from this text.
		other.user->gold = 5000;
		return nlohmann::ordered_json::parse(other.ToJson());
	}

	// GoogleTest builds a fixture per test, so the folder is in place before the body's first
	// Initialize and goes after its last check.
	UserDataFolder folder;
};
} // namespace

TEST_F(UserDataTest, AFirstStartHasTheDefaultsAndAFullWeekWrittenNowhere)
{
	// The start time has to fall between two clock readings. Both bounds are inclusive, since all
	// three may land on the same tick.
	const auto before = Now();
	ExampleUserDataManager::Initialize();
	const auto after = Now();
	const auto user = ExampleUserDataManager::User();
	ASSERT_NE(user, nullptr);
	EXPECT_EQ(user->level, 1);
	EXPECT_EQ(user->exp, 0);
	EXPECT_EQ(user->gold, 100);
	EXPECT_EQ(user->gem, 1);
	EXPECT_TRUE(ExampleUserDataManager::Option()->isBGM);
	EXPECT_TRUE(ExampleUserDataManager::Option()->isSFX);
	const auto system = ExampleUserDataManager::System();
	EXPECT_EQ(system->version, 0);
	EXPECT_GE(system->startTime.ToDateTime(), before);
	EXPECT_LE(system->startTime.ToDateTime(), after);
	EXPECT_EQ(ExampleUserDataManager::Attendance()->datas.size(), 7u);
	ASSERT_NE(ExampleUserDataManager::BattlePass()->battlePassData, nullptr);
	EXPECT_FALSE(std::filesystem::exists(folder.File())) << "nothing is written until Save";
}

TEST_F(UserDataTest, TheSystemLanguageIsKeptOnlyWhereTheTemplateHasTexts)
{
	// Each pair is the device's language and the one kept. The two Chinese scripts are separate
	// cases: Traditional is kept while Simplified falls back to English, as Italian does.
	const std::pair<SystemLanguage, SystemLanguage> cases[] = {
	    {SystemLanguage::Italian, SystemLanguage::English},
	    {SystemLanguage::Korean, SystemLanguage::Korean},
	    {SystemLanguage::ChineseTraditional, SystemLanguage::ChineseTraditional},
	    {SystemLanguage::ChineseSimplified, SystemLanguage::English},
	    {SystemLanguage::German, SystemLanguage::German}};
	for (const auto& [device, kept] : cases)
		EXPECT_EQ(ExampleUserSystem::SupportedLanguage(device), kept) << static_cast<int>(device);
}

TEST_F(UserDataTest, ASavedFileComesBackAtTheNextStartWithItsClaims)
{
	ExampleUserDataManager::Initialize();
	ExampleUserDataManager::User()->gold = 777;
	// Day 0 is claimed and day 1 left alone, so the reload shows that claims are stored per day.
	ExampleUserDataManager::Attendance()->datas[0]->SetReward();
	ExampleUserDataManager::BattlePass()->battlePassData->star = 23;
	ExampleUserDataManager::BattlePass()->battlePassData->SetRewardFree(2);
	ASSERT_TRUE(ExampleUserDataManager::UserData()->Save());

	// Starts again over the live data, so the values checked below must come from the file.
	ExampleUserDataManager::Initialize();
	EXPECT_EQ(ExampleUserDataManager::User()->gold, 777);
	EXPECT_TRUE(ExampleUserDataManager::Attendance()->datas[0]->IsRewarded());
	EXPECT_FALSE(ExampleUserDataManager::Attendance()->datas[1]->IsRewarded());
	EXPECT_EQ(ExampleUserDataManager::BattlePass()->battlePassData->star, 23);
	EXPECT_EQ(ExampleUserDataManager::BattlePass()->battlePassData->rewardFreeTier, 2);

	const auto json = Korvo::LocalSave::LoadJsonObject(folder.File());
	ASSERT_TRUE(json);
	// Joining the names checks the members and their order in one comparison. The expected order
	// is not alphabetical, so a JSON type that sorts its keys would fail here.
	std::string members;
	for (const auto& [name, value] : json->items())
		members += name + " ";
	EXPECT_EQ(members, "system user attendances battlepass option ");
	EXPECT_TRUE((*json)["system"]["startTime"].contains("Ticks"));
	EXPECT_EQ((*json)["attendances"]["datas"][0]["key"], "Attendance_10001");
	EXPECT_EQ((*json)["battlepass"]["battlePassData"]["star"], 23);
}

TEST_F(UserDataTest, AFileLackingARecordOrSetAsideStartsThoseFromTheirDefaults)
{
	ExampleUserDataManager::Initialize();
	ExampleUserDataManager::User()->gold = 321;
	// Saving with a null record makes a file without usable options, while the gold of 321 shows
	// that the rest of it is still read.
	ExampleUserDataManager::UserData()->option = nullptr;
	ASSERT_TRUE(ExampleUserDataManager::UserData()->Save());
	ExampleUserDataManager::Initialize();
	EXPECT_EQ(ExampleUserDataManager::User()->gold, 321);
	EXPECT_TRUE(ExampleUserDataManager::Option()->isBGM) << "the missing record got its defaults";

	{
		// The inner block closes the stream, which flushes the text to disk before Initialize
		// reads the file.
		std::ofstream damaged(folder.File(), std::ios::binary | std::ios::trunc);
		damaged << "not a save";
	}
	Engine::LogCapture log;
	ExampleUserDataManager::Initialize();
	EXPECT_EQ(ExampleUserDataManager::User()->level, 1);
	EXPECT_EQ(ExampleUserDataManager::User()->gold, 100);
	ASSERT_NE(ExampleUserDataManager::BattlePass()->battlePassData, nullptr);
	EXPECT_FALSE(std::filesystem::exists(folder.File())) << "the damaged file was set aside, not overwritten";
}

TEST_F(UserDataTest, ImportTakesCopiesOfTheProgressAndKeepsThisDevicesOwnRecords)
{
	ExampleUserDataManager::Initialize();
	auto& local = *ExampleUserDataManager::UserData();
	// 42 marks a field that must survive the import although the level of the same record is taken
	// over.
	local.user->cloudLoadTime = Korvo::SerializeDateTime(42);
	const auto systemBefore = local.system->startTime;

	ExampleUserDatas other;
	other.CreateDatas();
	other.Initialize();
	other.Start();
	other.user->level = 7;
	other.attendances->curIndex = 3;
	other.battlepass->battlePassData->star = 40;
	// The system record belongs to the device, so this 9 must not arrive and the local version
	// stays 0.
	other.system->version = 9;
	local.Import(other);
	EXPECT_EQ(local.user->level, 7);
	EXPECT_EQ(local.user->cloudLoadTime.Ticks, 42);
	EXPECT_EQ(local.system->version, 0);
	EXPECT_EQ(local.system->startTime, systemBefore);
	EXPECT_EQ(local.attendances->curIndex, 3);
	EXPECT_EQ(local.battlepass->battlePassData->star, 40);

	// Changing the source after the import would show through if both sides shared the day or
	// battle pass objects.
	other.attendances->datas[0]->SetReward();
	other.battlepass->battlePassData->star = 1;
	EXPECT_FALSE(local.attendances->datas[0]->IsRewarded()) << "the days were copied";
	EXPECT_EQ(local.battlepass->battlePassData->star, 40) << "the battle pass was copied";
}

TEST_F(UserDataTest, OutsideTextIsImportedOnlyWhenWholeAndSound)
{
	ExampleUserDataManager::Initialize();
	auto& local = *ExampleUserDataManager::UserData();
	// A good text goes first and sets the baseline of level 7 and 5000 gold that the refused texts
	// must leave alone.
	EXPECT_TRUE(local.FromJson(OtherDevice(7).dump()));
	EXPECT_EQ(local.user->level, 7);

	// The three altered texts carry level 8 or a broken level, so one applied even in part would
	// show against the 7. They stand for a missing record, a value out of range and a wrong type.
	auto noOption = OtherDevice(8);
	noOption.erase("option");
	auto negativeGold = OtherDevice(8);
	negativeGold["user"]["gold"] = -5;
	auto wrongType = OtherDevice(8);
	wrongType["user"]["level"] = "eight";
	for (const std::string& text : {std::string("{not json"), noOption.dump(), negativeGold.dump(), wrongType.dump()})
	{
		Engine::LogCapture log;
		EXPECT_FALSE(local.FromJson(text)) << text;
		EXPECT_TRUE(log.Contains("user data refused")) << text;
		EXPECT_EQ(local.user->level, 7) << "the local data stays";
		EXPECT_EQ(local.user->gold, 5000);
	}
}

TEST_F(UserDataTest, SetDataIgnoresANullRecordAndGetDataChecksTheType)
{
	ExampleUserDatas data;
	data.CreateDatas();
	// Kept to show that the null SetData leaves the very same object in place, not an equal new
	// one.
	const auto user = data.user;
	EXPECT_EQ(data.SetData<ExampleUser>(ExampleUserDatas::KEY_USER, nullptr), nullptr);
	EXPECT_EQ(data.GetData<ExampleUser>(ExampleUserDatas::KEY_USER), user);
	// The key exists but holds an ExampleUser, so asking for another type gives null, as an
	// unknown key does below.
	EXPECT_EQ(data.GetData<ExampleUserOption>(ExampleUserDatas::KEY_USER), nullptr);
	EXPECT_EQ(data["nothing"], nullptr);
}
