/*
 * Checks the framework's settings: preferences, theme, language context, admin settings, version
 * and the log switch. Static accessors serve values from JSON files below the resources root, and
 * defaults where a file is absent or malformed. Changes made at run time live in memory until the
 * root is changed, so a test can switch folders to start afresh. Each test begins with an empty
 * folder of its own and writes its files before the accessor that needs them is called.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "EchoContext.h"
#include "Korvo/Core/DebugEx.h"
#include "Korvo/Core/KorvoAdminSetting.h"
#include "Korvo/Core/KorvoContext.h"
#include "Korvo/Core/KorvoPreferences.h"
#include "Korvo/Core/KorvoTheme.h"
#include "Korvo/Core/KorvoVersion.h"
#include "engine/EngineFixture.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TempFolder.h"
#include "engine/TypeRegistry.h"

using namespace Korvo;

namespace
{
/// Settings read from a resources folder of the test's own.
class SettingsAssetsTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		// The root is static and outlives the fixture, while the temporary folder does not, so the
		// old root is kept here and put back in TearDown.
		m_previous = Engine::Resources::Root();
		Engine::Resources::SetRoot(resources.Path());
	}
	void TearDown() override
	{
		Engine::Resources::SetRoot(m_previous);
		EngineTest::TearDown();
	}

	TempFolder resources;

private:
	std::filesystem::path m_previous;
};

} // namespace

TEST_F(SettingsAssetsTest, WithoutAssetsTheDefaultsServeAndRunTimeChangesHold)
{
	EXPECT_FALSE(KorvoPreferences::IsEnableLog());
	EXPECT_EQ(KorvoPreferences::UserDataFileName(), "UserData");
	// There is no asset to change here, yet the value has to hold for later calls.
	KorvoPreferences::SetIsEnableLog(true);
	EXPECT_TRUE(KorvoPreferences::IsEnableLog());

	EXPECT_EQ(KorvoTheme::ButtonInScale(), Engine::Vector3(0.96f, 0.96f, 0.96f));
	EXPECT_EQ(KorvoTheme::ButtonOutScale(), Engine::Vector3::One());
	EXPECT_FLOAT_EQ(KorvoTheme::ButtonInDuration(), 0.1f);
	EXPECT_FLOAT_EQ(KorvoTheme::ButtonOutDuration(), 0.2f);
	EXPECT_FLOAT_EQ(KorvoTheme::ButtonInCurve().Evaluate(0.5f), 0.5f);
	// The release overshoots to twice the way at half time; flat keys make a quarter of the way 1.
	EXPECT_FLOAT_EQ(KorvoTheme::ButtonOutCurve().Evaluate(0.5f), 2.0f);
	// Time 0.25 lies halfway between the keys at 0 and 0.5. With flat tangents the share is 3 *
	// 0.25 - 2 * 0.125 = 0.5, and half of the rise to 2 is 1.
	EXPECT_FLOAT_EQ(KorvoTheme::ButtonOutCurve().Evaluate(0.25f), 1.0f);
	EXPECT_FLOAT_EQ(KorvoTheme::ButtonOutCurve().Evaluate(1.0f), 1.0f);

	// Capture has to start before the context is used, because that use writes the message about
	// the missing user context.
	Engine::LogCapture log;
	EXPECT_EQ(KorvoContext::SystemLanguage(), Engine::SystemLanguage::English);
	EXPECT_TRUE(log.Contains("the Core user context \"KorvoUserContextAdmin\" could not be loaded")) << log.Text();
	EXPECT_EQ(KorvoContext::Localize(KorvoUser::Core, "KEY"), "") << "a missing context gives empty text";
	KorvoContext::SetSystemLanguage(Engine::SystemLanguage::German);
	EXPECT_EQ(KorvoContext::SystemLanguage(), Engine::SystemLanguage::German);

	// A new resources folder forgets what was changed in memory.
	TempFolder other;
	// Setting another root discards the instances held in memory, so both the log switch and the
	// language return to their defaults.
	Engine::Resources::SetRoot(other.Path());
	EXPECT_FALSE(KorvoPreferences::IsEnableLog());
	EXPECT_EQ(KorvoContext::SystemLanguage(), Engine::SystemLanguage::English);
	// The other folder goes at the end of this body, before TearDown runs, so the root must leave
	// it first.
	Engine::Resources::SetRoot(resources.Path());
}

TEST_F(SettingsAssetsTest, StoredAssetsWinAndCredentialsNeverLoad)
{
	// The two table entries are in the file on purpose: the checks below expect empty text for
	// them although the neighbouring fields load.
	resources.Write("KorvoPreferences.json", R"({"type": "Korvo.KorvoPreferences", "fields": {"isEnableLog": true,
		"userDataFileName": "Save", "tableClientID": "id-123", "tableSecret": "s3cret"}})");
	resources.Write("KorvoTheme.json", R"({"type": "Korvo.KorvoTheme", "fields": {"buttonInScale": [0.9, 0.8, 1],
		"buttonOutDuration": 0.5, "fontAsset": "DejaVuSans-Bold"}})");
	resources.Write("KorvoAdminSetting.json",
	                R"({"type": "Korvo.KorvoAdminSetting", "fields": {"prefabTemplateFolder": {}}})");
	EXPECT_TRUE(KorvoPreferences::IsEnableLog());
	EXPECT_EQ(KorvoPreferences::UserDataFileName(), "Save");
	EXPECT_EQ(KorvoPreferences::Table_CLIENT_ID(), "");
	EXPECT_EQ(KorvoPreferences::TABLE_SECRET(), "");
	EXPECT_EQ(KorvoTheme::ButtonInScale(), Engine::Vector3(0.9f, 0.8f, 1.0f));
	EXPECT_FLOAT_EQ(KorvoTheme::ButtonOutDuration(), 0.5f);
	EXPECT_FLOAT_EQ(KorvoTheme::ButtonInDuration(), 0.1f) << "fields the asset leaves out keep their defaults";
	EXPECT_EQ(KorvoTheme::FontAsset(), "DejaVuSans-Bold");
	// Comparing addresses shows that the accessor refers to the field inside the loaded asset and
	// not to a copy or a default object.
	const FolderField* folder = &KorvoAdminSetting::PrefabTemplateFolder();
	ASSERT_NE(KorvoAdminSetting::Instance(), nullptr);
	EXPECT_EQ(folder, &KorvoAdminSetting::Instance()->prefabTemplateFolder) << "the stored asset serves";
}

TEST_F(SettingsAssetsTest, TheContextLocalizesThroughTheContextOfTheUserKind)
{
	// Makes "Test.EchoContext" known to the loader; the assets below name it as their type.
	EchoContext::Register();
	// The Core entry is a resource path below the root without its extension, and the language is
	// stored by name.
	resources.Write("KorvoContext.json", R"({"type": "Korvo.KorvoContext", "fields": {"Core": "Contexts/Echo",
		"systemLanguage": "Korean"}})");
	resources.Write("Contexts/Echo.json", R"({"type": "Test.EchoContext"})");
	resources.Write("Mute.json", R"({"type": "Test.EchoContext"})");
	// The echo context answers with the language and the key, so the result proves that both were
	// passed through.
	EXPECT_EQ(KorvoContext::Localize(KorvoUser::Core, "A"), "Korean:A");
	// The User kind is served by the Client context, which this asset leaves unset.
	EXPECT_EQ(KorvoContext::Localize(KorvoUser::User, "A"), "") << "no Client context";

	auto* mute = dynamic_cast<EchoContext*>(Engine::Resources::Load<KorvoUserContext>("Mute"));
	ASSERT_NE(mute, nullptr);
	// With speaks off the context is present but offers no localiser. That is a different case
	// from having no context, and it is logged with the key.
	mute->speaks = false;
	KorvoContext::SetUserContextClient(mute);
	EXPECT_EQ(KorvoContext::GetUserContext(KorvoUser::User), mute);
	Engine::LogCapture log;
	EXPECT_EQ(KorvoContext::Localize(KorvoUser::User, "A"), "");
	EXPECT_TRUE(log.Contains("has no localiser; the text of \"A\" is empty")) << log.Text();

	KorvoContext::SetSystemLanguage(Engine::SystemLanguage::Italian);
	// The change of language reaches the Core context that is already loaded, without reading it
	// again.
	EXPECT_EQ(KorvoContext::Localize(KorvoUser::Core, "B"), "Italian:B");
}

TEST_F(SettingsAssetsTest, TheVersionComesFromItsTextResourceOrIsSetFromThreeParts)
{
	EXPECT_EQ(KorvoVersion::VersionCode(), 0);
	EXPECT_EQ(KorvoVersion::VersionName(), "");
	EXPECT_TRUE(KorvoVersion::SetVersion(1, 2, 3));
	// The code is first * 100000 + middle * 1000 + last: 100000 + 2000 + 3 = 102003.
	EXPECT_EQ(KorvoVersion::VersionCode(), 102003);
	EXPECT_EQ(KorvoVersion::VersionName(), "1.2.3");

	// Parts that would collide with or overflow other codes are refused and change nothing.
	Engine::LogCapture log;
	// 1.100.0 would give 200000, the code of 2.0.0, and 0.0.1000 would give that of 0.1.0.
	// 21474.0.0 would still fit an int as 2147400000, but from 21474.83.648 on the codes pass
	// 2147483647, so this first part is refused altogether.
	for (const auto& [first, middle, last] : {std::tuple{1, 100, 0}, {0, 0, 1000}, {-1, 0, 0}, {21474, 0, 0}})
		EXPECT_FALSE(KorvoVersion::SetVersion(first, middle, last)) << first << "." << middle << "." << last;
	EXPECT_EQ(log.Count("the parts must be"), 4);
	EXPECT_EQ(KorvoVersion::VersionCode(), 102003);

	TempFolder shipped;
	shipped.Write("korvo_version.json", R"({"versionCode": 2001, "versionName": "0.2.1"})");
	// Changing the root also drops the version set by hand; otherwise 102003 would hide the file.
	Engine::Resources::SetRoot(shipped.Path());
	EXPECT_EQ(KorvoVersion::VersionCode(), 2001);
	EXPECT_EQ(KorvoVersion::VersionName(), "0.2.1");

	// In order: a code given as text, a missing code, an array in place of an object, and text
	// that is not JSON.
	for (const char* damaged :
	     {R"({"versionCode": "2001", "versionName": "0.2.1"})", R"({"versionName": "x"})", "[1, 2]", "{not json"})
	{
		TempFolder bad;
		// Written as .txt, while the good file above is .json: the resource is found by its name
		// under either extension.
		bad.Write("korvo_version.txt", damaged);
		Engine::Resources::SetRoot(bad.Path());
		// Clears the messages of the previous round, so that the one found below belongs to this
		// file.
		log.Clear();
		EXPECT_EQ(KorvoVersion::VersionCode(), 0) << damaged;
		// The first two files do hold a usable name, but a version is taken as a whole or not at
		// all.
		EXPECT_EQ(KorvoVersion::VersionName(), "");
		EXPECT_TRUE(log.Contains("\"korvo_version\"")) << damaged << ": " << log.Text();
	}
	Engine::Resources::SetRoot(resources.Path());
}

TEST_F(SettingsAssetsTest, TheFrameworkLogWritesOnlyWhileItsSwitchIsOn)
{
	std::vector<std::pair<Engine::LogLevel, std::string>> lines;
	// The sink writes into a local vector by reference, so it has to be removed before that vector
	// goes out of scope.
	const int sink = Engine::Log::AddSink([&lines](Engine::LogLevel level, std::string_view line)
	                                      { lines.emplace_back(level, line); });
	const std::runtime_error failure("disk full");
	DebugEx::Log("hello");
	DebugEx::LogError("broken");
	DebugEx::LogException(failure);
	EXPECT_TRUE(lines.empty()) << "errors are silenced with the rest";

	KorvoPreferences::SetIsEnableLog(true);
	Engine::GameObject* owner = Engine::GameObject::Create("Owner");
	DebugEx::Log("hello");
	DebugEx::LogWarning("careful", owner);
	DebugEx::LogError("broken");
	DebugEx::LogException(failure);
	// Removed before the comparison, so nothing logged from here on can end up in the list.
	Engine::Log::RemoveSink(sink);
	using Engine::LogLevel;
	// A context object adds its name in brackets. An exception is logged as its bare message at
	// error level, without the "[Korvo]" prefix.
	const std::vector<std::pair<LogLevel, std::string>> expected = {{LogLevel::Info, "[Korvo] hello"},
	                                                                {LogLevel::Warning, "[Korvo] careful (Owner)"},
	                                                                {LogLevel::Error, "[Korvo] broken"},
	                                                                {LogLevel::Error, "disk full"}};
	EXPECT_EQ(lines, expected);
}

TEST_F(SettingsAssetsTest, AMalformedAssetIsNamedAndTheDefaultsServe)
{
	// A text where a number belongs: the log has to name both the asset and the field, and the
	// duration stays at its default.
	resources.Write("KorvoTheme.json", R"({"type": "Korvo.KorvoTheme", "fields": {"buttonInDuration": "fast"}})");
	Engine::LogCapture log;
	EXPECT_FLOAT_EQ(KorvoTheme::ButtonInDuration(), 0.1f);
	EXPECT_TRUE(log.Contains("KorvoTheme")) << log.Text();
	EXPECT_TRUE(log.Contains("buttonInDuration")) << log.Text();
}
