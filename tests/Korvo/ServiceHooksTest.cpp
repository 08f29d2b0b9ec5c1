/*
 * Runs the analytics, social and settings services inside the frame-stepped engine fixture.
 * Answers from the service clients arrive through the frame loop, so the tests make a call, check
 * that nothing has changed yet, advance with Frames and look again. Results are observed through
 * the analytics file in a temporary data folder, through captured log lines and through the
 * managers' own state. The clients keep their probe and login provider in static state, which the
 * fixture resets after each test.
 */
#include <fstream>

#include "Korvo/Services/FacebookManager.h"
#include "Korvo/Services/FirebaseManager.h"
#include "Korvo/Services/KorvoSDK.h"
#include "engine/EngineFixture.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/TempFolder.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/SocialClient.h"
#include "engine/platform/Storage.h"

using namespace Engine;

namespace
{
class ServiceHooksTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		// Drops callbacks still queued on the main thread, so that a report from an earlier test
		// cannot arrive in this one's first frame.
		MainThread::Clear();
		// The analytics client writes analytics.jsonl below this folder, which is where the first
		// test reads it back.
		ASSERT_TRUE(Storage::SetDataFolder(folder.Path()));
	}
	void TearDown() override
	{
		EngineTest::TearDown();
		// Both hooks are static and may hold lambdas that capture a test's locals by reference, so
		// they must not stay installed for the next test.
		AnalyticsClient::SetProbe({});
		SocialClient::SetLoginProvider({});
	}
	TempFolder folder;
};

// Counts the calls of the InitializeFirebase hook, which tells a manager that became ready once
// from one that was set up twice or not at all.
class CountingFirebase : public Korvo::FirebaseManager
{
public:
	int initialized = 0;

protected:
	void InitializeFirebase() override { ++initialized; }
};
} // namespace

TEST_F(ServiceHooksTest, TheAnalyticsManagerIsReadyOnlyOnceTheCheckCameBackToTheMainThread)
{
	auto* manager = GameObject::Create("service")->AddComponent<CountingFirebase>();
	EXPECT_FALSE(manager->IsInitialized());
	// The status starts out as unavailable, so code that reads it before the check has answered
	// does not take the service for ready.
	EXPECT_EQ(manager->dependencyStatus, DependencyStatus::UnavailableOther);
	manager->Initialize();
	EXPECT_FALSE(manager->IsInitialized()) << "not while the check runs";
	EXPECT_TRUE(manager->IsChecking());
	// Sent while the check is still running: the event has to be held back and written once the
	// service is ready, ahead of later ones.
	manager->SendEvent("EARLY", {{"n", int64_t{1}}});
	Frames(1);
	EXPECT_TRUE(manager->IsInitialized());
	EXPECT_FALSE(manager->IsChecking());
	EXPECT_EQ(manager->initialized, 1);

	manager->SendEvent("LATE");
	manager->SetUserProperty("TOTAL_COUNT_PLAY", "3");
	// The file is read without another frame in between, so LATE and the user property must have
	// been written at once. The order is EARLY, LATE, user property.
	std::ifstream file(folder / "analytics.jsonl");
	std::vector<std::string> lines;
	for (std::string line; std::getline(file, line);)
		lines.push_back(line);
	ASSERT_EQ(lines.size(), 3u);
	// Parameters are stored as name and value pairs; the int64 stays a bare 1, while the user
	// property below stays the quoted text "3".
	EXPECT_NE(lines[0].find(R"("name":"EARLY","params":[["n",1]])"), std::string::npos)
	    << "sent before the service was ready, it went out once it was";
	EXPECT_NE(lines[2].find(R"("kind":"user_property","name":"TOTAL_COUNT_PLAY","params":[["value","3"]])"),
	          std::string::npos);
}

TEST_F(ServiceHooksTest, AFailedCheckLeavesTheAnalyticsManagerUnavailableForGood)
{
	AnalyticsClient::SetProbe([](const auto&) { return DependencyStatus::UnavailableOther; });
	auto* manager = GameObject::Create("service")->AddComponent<CountingFirebase>();
	manager->Initialize();
	// Three frames instead of one leave room for a retry, which must not happen.
	Frames(3);
	EXPECT_FALSE(manager->IsInitialized());
	EXPECT_FALSE(manager->IsChecking());
	EXPECT_EQ(manager->initialized, 0);
}

TEST_F(ServiceHooksTest, ACheckThatReportsAfterItsManagerIsGoneTouchesNothing)
{
	auto* manager = GameObject::Create("service")->AddComponent<CountingFirebase>();
	manager->Initialize();
	// The manager is destroyed between starting the check and its answer, so the queued report
	// must notice this and not use the dead manager.
	Runtime::Instance().DestroyImmediate(manager->GetGameObject());
	Frames(1);
	EXPECT_EQ(AnalyticsClient::Status(), DependencyStatus::Available) << "the client took the report on all the same";
}

TEST_F(ServiceHooksTest, TheSocialManagerActivatesTheAppOnInitialiseAndOnEveryResume)
{
	LogCapture log;
	Korvo::FacebookManager* social = Korvo::FacebookManager::Instance();
	social->Initialize();
	EXPECT_FALSE(SocialClient::IsInitialized()) << "initialisation completes from the frame loop";
	Frames(1);
	EXPECT_TRUE(SocialClient::IsInitialized());
	EXPECT_EQ(log.Count("[Social] initialised"), 1);
	EXPECT_EQ(log.Count("fb_mobile_activate_app"), 1);

	// With the service already initialised there is nothing to wait for: the activation count goes
	// from 1 to 2 without a frame in between.
	social->Initialize();
	EXPECT_EQ(log.Count("[Social] initialised"), 1) << "not initialised again";
	EXPECT_EQ(log.Count("fb_mobile_activate_app"), 2) << "but the app is activated again at once";

	Application::Instance().SetPaused(true);
	EXPECT_EQ(log.Count("fb_mobile_activate_app"), 2) << "nothing on pause";
	Application::Instance().SetPaused(false);
	EXPECT_EQ(log.Count("fb_mobile_activate_app"), 3);
}

TEST_F(ServiceHooksTest, LoginLogsOutFirstAndReportsWhetherATokenCameBack)
{
	int logins = 0;
	// Plays the part of the login dialog. Each run hands out a numbered token, so the text of the
	// token shows which login it came from.
	SocialClient::SetLoginProvider(
	    [&](const std::vector<std::string>& permissions) -> SocialClient::LoginResult
	    {
		    EXPECT_FALSE(SocialClient::IsLoggedIn()) << "the previous user was logged out first";
		    EXPECT_FALSE(permissions.empty());
		    ++logins;
		    return {"", SocialClient::AccessToken{"token-" + std::to_string(logins), "user-7"}};
	    });
	Korvo::FacebookManager* social = Korvo::FacebookManager::Instance();
	std::vector<bool> results;
	// The provider is not run for this call: the next login still gets "token-1".
	social->Login([&](bool ok) { results.push_back(ok); });
	EXPECT_EQ(results, std::vector<bool>{false}) << "before the service is initialised the answer is no, at once";

	social->Initialize();
	Frames(1);
	social->Login([&](bool ok) { results.push_back(ok); });
	Frames(1);
	EXPECT_EQ(results, (std::vector<bool>{false, true}));
	EXPECT_TRUE(social->IsLogin());
	EXPECT_EQ(social->GetToken(), "token-1");
	EXPECT_EQ(social->UserId(), "user-7");

	social->Login([&](bool ok) { results.push_back(ok); });
	// No frame has passed since Login, so the old user is dropped in the call itself and not when
	// the new answer arrives.
	EXPECT_FALSE(social->IsLogin()) << "logged out as the new login starts";
	Frames(1);
	EXPECT_EQ(social->GetToken(), "token-2");

	SocialClient::SetLoginProvider([](const auto&) { return SocialClient::LoginResult{"cancelled", std::nullopt}; });
	social->Login([&](bool ok) { results.push_back(ok); });
	Frames(1);
	// One answer per Login call, in order: not initialised, first login, second login, cancelled.
	EXPECT_EQ(results, (std::vector<bool>{false, true, true, false}));
	EXPECT_EQ(social->GetToken(), "") << "no token, no text";
	EXPECT_EQ(social->UserId(), "");

	SocialClient::SetLoginProvider({});
	social->Login([&](bool ok) { results.push_back(ok); });
	Frames(1);
	EXPECT_FALSE(results.back()) << "without a login provider nobody can log in";
}

TEST_F(ServiceHooksTest, TheServiceRecordsReadFromTheirSettingsAsset)
{
	// The type has to be registered before the asset is read, since the asset names it as
	// "Korvo.KorvoSDK".
	Korvo::KorvoSDK::RegisterType();
	Resources::SetRoot(folder.Path());
	std::ofstream(folder / "KorvoSDK.json") << R"({"type": "Korvo.KorvoSDK", "fields": {
		"facebookSettings": {"appName": "Korvo", "appId": "123", "autoLogAppEventsEnabled": true},
		"admobSettings": {"bannerPosition": 6},
		"idfaSettings": {"customizableMessage": {"m_keys": ["English", "Korean"], "m_values": ["Allow?", "허용?"]},
		                 "skAdNetworkIds": ["a.skadnetwork"]}}})";
	EXPECT_EQ(Korvo::KorvoSDK::Facebook().appId, "123");
	EXPECT_TRUE(Korvo::KorvoSDK::Facebook().autoLogAppEventsEnabled);
	// The asset gives no banner size, so this is the record's default, while the position 6 is
	// read as Center.
	EXPECT_EQ(Korvo::KorvoSDK::Admob().bannerSize, Korvo::SDKAdmobSettings::BannerSize::SmartBanner);
	EXPECT_EQ(Korvo::KorvoSDK::Admob().bannerPosition, Korvo::SDKAdmobSettings::BannerPosition::Center);
	// The dictionary is stored as two parallel lists: "Korean" is the second key and so takes the
	// second value.
	const auto* korean = Korvo::KorvoSDK::IDFA().customizableMessage.Find("Korean");
	ASSERT_NE(korean, nullptr);
	EXPECT_EQ(*korean, "허용?");
	EXPECT_EQ(Korvo::KorvoSDK::IDFA().skAdNetworkIds, std::vector<std::string>{"a.skadnetwork"});
	// Drops the loaded asset so that the file written next is read instead of the copy in memory.
	Resources::UnloadAsset("KorvoSDK");

	std::ofstream(folder / "KorvoSDK.json")
	    << R"({"fields": {"idfaSettings": {"customizableMessage": {"m_keys": ["English"], "m_values": []}}}})";
	LogCapture log;
	// Lists of unequal length refuse the whole asset, not just the dictionary, and the accessors
	// then serve default records.
	EXPECT_EQ(Korvo::KorvoSDK::Instance(), nullptr);
	EXPECT_TRUE(log.Contains("1 keys but 0 values")) << log.Text();
	EXPECT_EQ(Korvo::KorvoSDK::Facebook().appId, "") << "no asset: the default records";
	// Back to the shipped resources, both to check that the real asset loads and to leave the root
	// off the temporary folder.
	Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
	ASSERT_NE(Korvo::KorvoSDK::Instance(), nullptr) << "the shipped asset reads: " << log.Text();
	EXPECT_EQ(Korvo::KorvoSDK::Admob().bannerPosition, Korvo::SDKAdmobSettings::BannerPosition::Bottom);
	Resources::UnloadAsset("KorvoSDK");
}
