/*
 * Checks how a text key becomes a text: the context for the given user picks a localiser, which
 * finds the row and reads the column of the current system language. The fixture writes a small
 * resources folder with the context assets and two rows, so each outcome can be brought about on
 * purpose, from an empty cell to a table that is gone. Tables are cached in static state, so they
 * are unloaded around each test. The last test leaves the fixture aside and reads the shipped
 * table.
 */
#include <gtest/gtest.h>

#include <string>

#include "Korvo/Core/KorvoContext.h"
#include "Korvo/DB/KorvoTable.h"
#include "Korvo/DB/KorvoTableItemKeys.h"
#include "Korvo/DB/KorvoTableKeys.h"
#include "Korvo/DB/KorvoUserContextClient.h"
#include "Korvo/DB/KorvoUserContextAdmin.h"
#include "TableTestSupport.h"
#include "engine/EngineTypes.h"
#include "engine/Log.h"

using namespace Korvo::Table;
using Engine::SystemLanguage;
using Korvo::KorvoContext;
using Korvo::KorvoUser;

namespace
{
/// A resources folder with the framework's context assets and a localisation table of the given rows.
class LocalizationTest : public ::testing::Test
{
protected:
	// The types are registered first because the assets name them as text, and loading needs to
	// find them by that name. Unloading drops a table cached by an earlier test, so the next
	// lookup reads the rows written here. The second row stops after ja, and its remaining columns
	// have no cell.
	void SetUp() override
	{
		Engine::EngineTypes::Register();
		Korvo::KorvoUserContextAdmin::RegisterTypes();
		KorvoTable::Unload();
		resources.Write("KorvoContext.json", R"({"type": "Korvo.KorvoContext", "fields": {"Core":
			"KorvoUserContextAdmin", "Client": "KorvoUserContextClient", "systemLanguage": "English"}})");
		resources.Write("KorvoUserContextAdmin.json", R"({"type": "Korvo.KorvoUserContextAdmin"})");
		resources.Write("KorvoUserContextClient.json", R"({"type": "Korvo.Table.KorvoUserContextClient"})");
		// ko, en, ja, tw, de, fr, pt, es, ru
		resources.WriteTable<TableKorvoLocalizationData>(
		    {{"KorvoLocalization_UICommon_1001", "확인", "OK", "", "確定", "OK", "OK", "OK", "Aceptar", "ОК"},
		     {"KorvoLocalization_SaveLoad_1007", "재시작", "Restart", "再起動"}});
	}
	void TearDown() override { KorvoTable::Unload(); }

	TableTest::TempResources resources;
};
} // namespace

TEST_F(LocalizationTest, EachLanguageReadsItsColumnAndEveryOtherLanguageEnglish)
{
	// Italian and ChineseSimplified have no column among the nine and read en. ChineseTraditional
	// reads tw.
	const std::pair<SystemLanguage, std::string> cases[] = {
	    {SystemLanguage::Korean, "확인"},
	    {SystemLanguage::English, "OK"},
	    {SystemLanguage::ChineseTraditional, "確定"},
	    {SystemLanguage::German, "OK"},
	    {SystemLanguage::Spanish, "Aceptar"},
	    {SystemLanguage::Russian, "ОК"},
	    {SystemLanguage::Italian, "OK"},
	    {SystemLanguage::ChineseSimplified, "OK"},
	    {SystemLanguage::Japanese, ""}, // an empty cell is empty text, not the English one
	};
	for (const auto& [language, text] : cases)
	{
		// The language is changed between lookups with nothing reloaded, so it must be looked at
		// on each call.
		KorvoContext::SetSystemLanguage(language);
		EXPECT_EQ(KorvoContext::Localize(KorvoUser::Core, KorvoTableKeys::KorvoLocalization_UICommon_1001), text)
		    << Engine::SystemLanguageNames()[static_cast<size_t>(language)];
	}
}

TEST_F(LocalizationTest, TheAssetDecidesWhichRowsExist)
{
	Engine::LogCapture log;
	KorvoContext::SetSystemLanguage(SystemLanguage::Korean);
	// No item-key constant names this row; the asset has it all the same.
	EXPECT_EQ(KorvoContext::Localize(KorvoUser::Core, "KorvoLocalization_SaveLoad_1007"), "재시작");
	// A missing key gives a visible text with the key in it, and one warning in the log.
	EXPECT_EQ(KorvoContext::Localize(KorvoUser::Core, "ABC"), "Not Find : ABC");
	EXPECT_EQ(log.Count("Not Find TableKorvoLocalizationData // KeyName : ABC"), 1) << log.Text();

	// The Client context of this app gives no texts: empty, with a warning; a missing context is silent.
	log.Clear();
	EXPECT_EQ(KorvoContext::Localize(KorvoUser::User, "KorvoLocalization_UICommon_1001"), "");
	EXPECT_TRUE(log.Contains("has no localiser")) << log.Text();
	// Both cases return an empty text, so the log is what tells them apart. It is cleared first to
	// leave out the warning from the call above.
	KorvoContext::SetUserContextClient(nullptr);
	log.Clear();
	EXPECT_EQ(KorvoContext::Localize(KorvoUser::User, "KorvoLocalization_UICommon_1001"), "");
	EXPECT_EQ(log.Text(), "");
}

TEST_F(LocalizationTest, TheCoreContextHandsOutTheTableAndTheClientNone)
{
	Korvo::KorvoUserContext* core = KorvoContext::GetUserContext(KorvoUser::Core);
	ASSERT_NE(core, nullptr);
	const auto* table = dynamic_cast<Korvo::KorvoUserContextAdmin*>(core)->TableLocalize();
	// Compares pointers: the context must hand out the loaded table itself, not a copy.
	ASSERT_EQ(table, KorvoTable::KorvoLocalization::GetTable());
	ASSERT_NE(table, nullptr);
	EXPECT_EQ(table->Count(), 2);
	EXPECT_EQ(core->Localize(), core->Localize()) << "one localiser, kept";
	ASSERT_NE(KorvoContext::GetUserContext(KorvoUser::User), nullptr);
	EXPECT_EQ(KorvoContext::GetUserContext(KorvoUser::User)->TableLocalize(), nullptr);
	// 0 is cast to a kind so that the fallback is taken; it must end at the same Core object as
	// above.
	EXPECT_EQ(KorvoContext::GetUserContext(static_cast<KorvoUser>(0)), core) << "any other kind is Core";
}

TEST_F(LocalizationTest, WithoutTheTableEveryTextIsNotFound)
{
	// The file goes first and the cache second, so the next lookup has to load the table again and
	// finds nothing.
	std::filesystem::remove(resources.Path() / "Table/TableKorvoLocalization.json");
	KorvoTable::Unload();
	Engine::LogCapture log;
	EXPECT_EQ(KorvoContext::Localize(KorvoUser::Core, "KorvoLocalization_UICommon_1001"),
	          "Not Find : KorvoLocalization_UICommon_1001");
	EXPECT_EQ(KorvoContext::Localize(KorvoUser::Core, "KorvoLocalization_UICommon_1002"),
	          "Not Find : KorvoLocalization_UICommon_1002");
	// Two lookups but one warning: the failed load is remembered and not tried, or reported, again
	// for each key. With no table there is also no warning about a missing row.
	EXPECT_EQ(log.Count("TableKorvoLocalization\" does not exist"), 1) << "the missing asset is named once";
	EXPECT_EQ(log.Count("Not Find TableKorvoLocalizationData"), 0);
}

TEST(Localization, TheShippedTableHoldsEveryKeyInEveryLanguage)
{
	// Without this, rows left by another test could be counted in place of the shipped ones. The
	// call at the end does the same for tests that follow.
	KorvoTable::Unload();
	const auto* dictionary = KorvoTable::KorvoLocalization::GetDictionary();
	ASSERT_NE(dictionary, nullptr);
	EXPECT_EQ(dictionary->Count(), 62u);
	// Goes through the columns the row type declares, so a language added there is checked here
	// without a change.
	for (const auto& [key, row] : *dictionary)
		for (const auto& column : TableKorvoLocalizationData::Columns())
			EXPECT_NE(column.toJson(row), "") << key << " has no " << column.info.name << " text";
	// The keys come from both constant classes, to show that each set matches the names in the
	// asset.
	for (const std::string_view key :
	     {KorvoTableKeys::KorvoLocalization_Language_1001, KorvoTableKeys::KorvoLocalization_SaveLoad_1007,
	      KorvoTableItemKeys::KorvoLocalization_SaveLoad_1005, KorvoTableItemKeys::KorvoLocalization_Toast_4})
		EXPECT_TRUE(dictionary->ContainsKey(key)) << key;
	EXPECT_EQ(dictionary->Find(KorvoTableKeys::KorvoLocalization_Setting_1012)->en(), "Cloud Save");
	KorvoTable::Unload();
}
