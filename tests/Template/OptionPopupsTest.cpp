/*
 * Opens the settings, language, rating, consent, network, alert and cloud save popups by message
 * and works their views as a player would. Callers hand over records that carry callbacks, a lock
 * or data, and the tests check which callbacks ran and whether the popup is still the current one.
 * Option and language choices are followed into the stored user data, and cloud times into the
 * preferences. The web page opener, the reachability check, the system language and the TZ setting
 * are global, so they are put back after use.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Korvo/Core/KorvoContext.h"
#include "Korvo/DB/KorvoUserContextAdmin.h"
#include "Korvo/Events/EventName.h"
#include "Korvo/Template/Demo/DemoArt.h"
#include "Korvo/Template/Demo/ExampleEventName.h"
#include "Korvo/Template/Demo/ExampleGlobalData.h"
#include "Korvo/Template/Options/ExampleUICloudDataPopupState.h"
#include "Korvo/Template/Options/ExampleUILanguagePopupState.h"
#include "Korvo/Template/Options/ExampleUIOptionPopupState.h"
#include "Korvo/Template/Options/ExampleUIOptionTemplates.h"
#include "Korvo/Template/Popups/ExampleUIAlertPopupState.h"
#include "Korvo/Template/Popups/ExampleUIAttPromptPopupState.h"
#include "Korvo/Template/Popups/ExampleUINetworkCheckPopupState.h"
#include "Korvo/Template/Popups/ExampleUIRatingUsPopupState.h"
#include "Korvo/Template/Popups/ExampleUITermsAgreePopupState.h"
#include "Korvo/Template/UserData/ExampleUserDatas.h"
#include "Korvo/UI/UIBasePopupContextExtention.h"
#include "TemplateFixture.h"
#include "UserDataFolder.h"
#include "engine/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/WebPage.h"

using namespace Korvo;
using namespace Korvo::UI;
using namespace Korvo::UI::UIBasePopupContextExtention;

namespace
{
class OptionPopupsTest : public TemplateTest
{
protected:
	void SetUp() override
	{
		TemplateTest::SetUp();
		// Context types are registered and the preferences opened before the user data is
		// initialized, and the popup templates are in place before a test sends its first message.
		KorvoUserContextAdmin::RegisterTypes();
		ASSERT_TRUE(Engine::Preferences::Open(prefsFolder / "preferences.db"));
		UserData::ExampleUserDataManager::Initialize();
		Demo::DemoArt::Register();
		ExampleUIOptionTemplates::Register();
	}
	void TearDown() override
	{
		TemplateTest::TearDown();
		Engine::Preferences::Close();
		// The opener and the reachability override capture local variables of a test body, which
		// are gone by now, so they must be dropped before anything else can call them. The
		// language is reset because a test may have changed it for the whole process.
		Engine::WebPage::SetOpener(nullptr);
		Engine::Reachability::SetOverride(nullptr);
		KorvoContext::SetSystemLanguage(Engine::SystemLanguage::English);
	}
	template <typename S> auto* ViewOf() const
	{
		// Null when the top popup is of another type, which the tests assert before using the
		// view.
		auto top = Top<S>();
		return top ? top->View() : nullptr;
	}
	static std::string SpriteOf(const Engine::Image* image)
	{
		// Gives an empty name for a missing image or sprite, so a comparison fails with a readable
		// message and not a crash.
		return image && image->sprite ? image->sprite->name : "";
	}

	UserDataFolder data;
	TempFolder prefsFolder;
	// Callbacks write their names here, so one comparison covers which of them ran, in what order
	// and how often.
	std::vector<std::string> calls;
};
} // namespace

TEST_F(OptionPopupsTest, TheAlertShowsTheButtonsOfItsTypeAndRunsEachCallbackOnce)
{
	struct Case
	{
		ExamplePopupButtonFlags type;
		bool confirm, cancel, close;
	};
	for (const Case& c : {Case{ExamplePopupButtonFlags::ConfirmOrCancel, true, true, false},
	                      Case{ExamplePopupButtonFlags::ConfirmOrClose, true, false, true}})
	{
		auto record = ExampleUIAlertPopupParam::Create("Hello")->SetButtonType(c.type);
		// Each helper adds its callback to the record and passes it on, which lets the calls be
		// nested. The lambdas append to the fixture's list.
		UIStateManager::Send(Demo::ExampleEventName::OpenAlertPopup,
		                     AddCancelCallback(AddConfirmCallback(record, [this] { calls.push_back("confirm"); }),
		                                       [this] { calls.push_back("cancel"); }));
		auto* view = ViewOf<ExampleUIAlertPopupState>();
		ASSERT_NE(view, nullptr);
		EXPECT_EQ(view->textDescription->GetText(), "Hello");
		EXPECT_EQ(view->textTitle->GetText(), "Notice");
		EXPECT_EQ(view->goConfirmButton->IsActiveSelf(), c.confirm);
		EXPECT_EQ(view->goCancelButton->IsActiveSelf(), c.cancel);
		EXPECT_EQ(view->goCloseButton->IsActiveSelf(), c.close);
		view->OnConfirmClick();
		// The second click must not run the callback again: the list checked below holds one
		// "confirm".
		view->OnConfirmClick();
		EXPECT_NE(Top<ExampleUIAlertPopupState>(), nullptr) << "confirm leaves the alert open";
		// Calls the view directly, so it also works in the second case, where the cancel button is
		// hidden.
		view->OnCancelClick();
		EXPECT_EQ(screen->CurPopup(), nullptr) << "cancel closes it";
		EXPECT_EQ(calls, (std::vector<std::string>{"confirm", "cancel"}));
		// Otherwise the second case would find the calls of the first in its list.
		calls.clear();
	}
}

TEST_F(OptionPopupsTest, TheTrackingPromptClosesThenTellsTheCallerOnce)
{
	// The callback notes whether a popup is still open at the moment it runs, so "closed" proves
	// the order and not just the final state. The lock is set to show that it doesn't stop the
	// prompt's own close.
	auto record = SetLockClose(AddConfirmCallback(ExampleUIAttPromptPopupParam::Create(),
	                                              [this] { calls.push_back(screen->CurPopup() ? "open" : "closed"); }),
	                           true);
	UIStateManager::Send(Demo::ExampleEventName::OpenAttPromptPopup, record);
	auto* view = ViewOf<ExampleUIAttPromptPopupState>();
	ASSERT_NE(view, nullptr);
	view->OnCloseClick();
	EXPECT_EQ(calls, std::vector<std::string>{"closed"}) << "even a locked prompt closes first";
	EXPECT_EQ(screen->CurPopup(), nullptr);
}

TEST_F(OptionPopupsTest, TheOptionsShowTheSwitchesAsLastFlippedAndSaveThem)
{
	UIStateManager::Send(Demo::ExampleEventName::OpenOptionPopup);
	auto* view = ViewOf<ExampleUIOptionPopupState>();
	ASSERT_NE(view, nullptr);
	EXPECT_EQ(view->textBGM->GetText(), "On");
	EXPECT_EQ(view->textLanguage->GetText(), "English");
	view->OnSFXClick();
	EXPECT_EQ(view->textSFX->GetText(), "Off");
	EXPECT_EQ(SpriteOf(view->buttonSFX->GetComponent<Engine::Image>()), "Button_Red");
	// The other switch keeps its colour, so the click changed one option alone.
	EXPECT_EQ(SpriteOf(view->buttonBGM->GetComponent<Engine::Image>()), "Button_Green");
	UIStateManager::Send(EventName::ClosePopup);

	UIStateManager::Send(Demo::ExampleEventName::OpenOptionPopup);
	view = ViewOf<ExampleUIOptionPopupState>();
	ASSERT_NE(view, nullptr);
	EXPECT_EQ(view->textSFX->GetText(), "Off") << "opened again";
	// Initializing again loads the user data anew, so the flag below comes from storage and not
	// from the object the popup changed.
	UserData::ExampleUserDataManager::Initialize();
	EXPECT_FALSE(UserData::ExampleUserDataManager::Option()->isSFX) << "saved with the user data";
}

TEST_F(OptionPopupsTest, ChoosingALanguageShowsItKeepsItAndHighlightsItsButton)
{
	UIStateManager::Send(Demo::ExampleEventName::OpenLanguagePopup);
	auto* view = ViewOf<ExampleUILanguagePopupState>();
	ASSERT_NE(view, nullptr);
	ASSERT_GE(view->languageFrames.size(), 2u);
	// Frame 0 is English, the current language, and frame 1 is Korean. Green marks the current
	// language and gray the others.
	Demo::ExampleUILanguageFrame* english = view->languageFrames[0].Get();
	Demo::ExampleUILanguageFrame* korean = view->languageFrames[1].Get();
	EXPECT_EQ(SpriteOf(english->imageButton.Get()), "Button_Green");
	EXPECT_EQ(SpriteOf(korean->imageButton.Get()), "Button_Gray");
	Engine::LogCapture log;
	english->OnClick();
	EXPECT_EQ(KorvoContext::SystemLanguage(), Engine::SystemLanguage::English) << "the current one sends nothing";
	korean->OnClick();
	// One click has to reach three places: the running context, the stored system data and the
	// colours of both buttons.
	EXPECT_EQ(KorvoContext::SystemLanguage(), Engine::SystemLanguage::Korean);
	EXPECT_EQ(UserData::ExampleUserDataManager::System()->systemLanguage, Engine::SystemLanguage::Korean);
	EXPECT_EQ(SpriteOf(korean->imageButton.Get()), "Button_Green");
	EXPECT_EQ(SpriteOf(english->imageButton.Get()), "Button_Gray");
}

TEST_F(OptionPopupsTest, TheRatingNeedsAStarBeforeItSubmits)
{
	UIStateManager::Send(
	    Demo::ExampleEventName::OpenRatingUsPopup,
	    AddConfirmCallback(ExampleUIRatingUsPopupParam::Create(), [this] { calls.push_back("rated"); }));
	auto* view = ViewOf<ExampleUIRatingUsPopupState>();
	ASSERT_NE(view, nullptr);
	EXPECT_EQ(SpriteOf(view->imageSubmissionButton.Get()), "Button_Gray");
	// With no star chosen the button is gray, and the click neither runs the callback nor closes
	// the popup.
	view->OnConfirmClick();
	EXPECT_TRUE(calls.empty());
	// Stars count from 1: choosing 4 lights the first four of five and turns the submit button
	// green.
	view->OnStarClick(4);
	std::vector<bool> lit;
	for (const auto& star : view->goStars)
		lit.push_back(star->IsActiveSelf());
	EXPECT_EQ(lit, (std::vector<bool>{true, true, true, true, false}));
	EXPECT_EQ(SpriteOf(view->imageSubmissionButton.Get()), "Button_Green");
	view->OnConfirmClick();
	EXPECT_EQ(calls, std::vector<std::string>{"rated"});
	EXPECT_EQ(screen->CurPopup(), nullptr);
}

TEST_F(OptionPopupsTest, TheTermsStayLockedUntilAgreedAndOpenOnlyTheirPages)
{
	std::vector<std::string> opened;
	// Takes the place of the browser, so the addresses are recorded and no page is opened.
	Engine::WebPage::SetOpener([&opened](const std::string& url) { opened.push_back(url); });
	UIStateManager::Send(Demo::ExampleEventName::OpenTermsAgreePopup);
	auto* view = ViewOf<ExampleUITermsAgreePopupState>();
	ASSERT_NE(view, nullptr);
	view->OnTermsOfUseClick();
	view->OnPrivacyPolicyClick();
	EXPECT_EQ(opened, (std::vector<std::string>{view->termsOfUseUrl, view->privacyPolicyUrl}));
	// The lock makes the general close message a no-op until the player has agreed.
	UIStateManager::Send(EventName::ClosePopup);
	EXPECT_NE(Top<ExampleUITermsAgreePopupState>(), nullptr) << "locked";
	// Confirming lifts the lock but leaves the popup open; it takes the next close message to
	// remove it.
	view->OnConfirmClick();
	EXPECT_NE(Top<ExampleUITermsAgreePopupState>(), nullptr) << "agreeing does not close it";
	UIStateManager::Send(EventName::ClosePopup);
	EXPECT_EQ(screen->CurPopup(), nullptr);
}

TEST_F(OptionPopupsTest, TheNetworkCheckLetsThePlayerOnOnlyWhileOnline)
{
	bool online = false;
	// Captured by reference, so setting the variable later changes the answer without a new
	// override.
	Engine::Reachability::SetOverride([&online] { return online; });
	UIStateManager::Send(
	    Demo::ExampleEventName::OpenNetworkCheckPopup,
	    AddConfirmCallback(ExampleUINetworkCheckPopupParam::Create(), [this] { calls.push_back("on"); }));
	auto* view = ViewOf<ExampleUINetworkCheckPopupState>();
	ASSERT_NE(view, nullptr);
	// Offline, the click must not run the callback. The single "on" in the final list confirms
	// that as well, since a call made here would add a second one.
	view->OnConfirmClick();
	UIStateManager::Send(EventName::ClosePopup);
	EXPECT_NE(Top<ExampleUINetworkCheckPopupState>(), nullptr) << "offline: open and locked";
	online = true;
	view->OnConfirmClick();
	EXPECT_EQ(calls, std::vector<std::string>{"on"});
	EXPECT_EQ(screen->CurPopup(), nullptr);
}

TEST_F(OptionPopupsTest, TheCloudPopupShowsTheCoolDownAndWhichCopyIsFurtherOn)
{
	using std::chrono::minutes;
	using std::chrono::seconds;
	// One fixed moment is passed to model and view, so the remaining time is exact however long
	// the test takes.
	const DateTime now = ExampleUICloudDataPopupModel::Now();
	Demo::ExampleGlobalData::SetCloudSaveTime(SerializeDateTime(now - seconds(10)));
	auto cloud = std::make_shared<UserData::ExampleUserDatas>();
	cloud->user = std::make_shared<UserData::ExampleUser>();
	// The cloud copy is at level 5 and the local user is set to level 3, so saving would overwrite
	// the further progress.
	cloud->user->level = 5;
	auto record = ExampleUICloudDataPopupParam::Create(CloudPopupType::Save);
	record->cloudUserDatas = cloud;
	UserData::ExampleUserDataManager::User()->level = 3;
	UIStateManager::Send(Demo::ExampleEventName::OpenCloudDataPopup, record);
	auto* view = ViewOf<ExampleUICloudDataPopupState>();
	ASSERT_NE(view, nullptr);
	const ExampleUICloudDataPopupModel* model = view->Model();
	EXPECT_EQ(model->GetCloudRemainTime(now), seconds(50)) << "a 60 s cool-down, 10 s after the last save";
	EXPECT_TRUE(model->IsLagacyData()) << "saving level 3 over a level 5 copy";
	// Redraws for the fixed moment, because the popup drew itself on opening with a time of its
	// own. 60 - 10 = 50 seconds remain.
	view->Refresh(now);
	EXPECT_EQ(view->textConfirm->GetText(), "00:00:50") << "the seconds of a short cool-down";
	EXPECT_EQ(SpriteOf(view->imageConfirmButton.Get()), "Button_Gray");
	EXPECT_TRUE(view->formCloud.Go->IsActiveSelf());
	EXPECT_FALSE(view->goNotCloudFrame->IsActiveSelf());
	EXPECT_EQ(view->formCloud.TextLevel->GetText(), "5");
	EXPECT_EQ(view->formCloud.TextTime->GetText(), "") << "the copy was never loaded";
	view->OnCloudActionClick();
	EXPECT_NE(Top<ExampleUICloudDataPopupState>(), nullptr) << "nothing while cooling down";

	// The record is changed while the popup is open, and the model reads the same object. Loading
	// level 5 over level 3 loses nothing, so the warning goes.
	record->popupType = CloudPopupType::Load;
	EXPECT_FALSE(model->IsLagacyData());
	view->Refresh(now);
	EXPECT_EQ(view->textConfirm->GetText(), "Cloud Load") << "never loaded: the cool-down is over";
	EXPECT_EQ(SpriteOf(view->imageConfirmButton.Get()), "Button_Green");
	view->OnCloudActionClick();
	EXPECT_EQ(screen->CurPopup(), nullptr);

	EXPECT_EQ(ExampleUICloudDataPopupView::FormatRemain(minutes(50)), "00:50:00");
	// Hours don't wrap at a day: 25 * 60 + 5 = 1505 minutes read as 25:05:00.
	EXPECT_EQ(ExampleUICloudDataPopupView::FormatRemain(minutes(25 * 60 + 5)), "25:05:00");
	// 59.2 seconds round up to 60, which carries into the minutes.
	EXPECT_EQ(ExampleUICloudDataPopupView::FormatRemain(std::chrono::milliseconds(59'200)), "00:01:00")
	    << "rounded up: never 00:00 while it still runs";
	// A time already past reads as zero and not as a negative number.
	EXPECT_EQ(ExampleUICloudDataPopupView::FormatRemain(-seconds(3)), "00:00:00");
}

TEST_F(OptionPopupsTest, TheCoolDownCountsDownWhileThePopupIsOpen)
{
	using std::chrono::seconds;
	// Saved just now, so the popup opens with nearly the full 60 seconds to wait.
	Demo::ExampleGlobalData::SetCloudSaveTime(SerializeDateTime(ExampleUICloudDataPopupModel::Now()));
	UIStateManager::Send(Demo::ExampleEventName::OpenCloudDataPopup,
	                     ExampleUICloudDataPopupParam::Create(CloudPopupType::Save));
	auto* view = ViewOf<ExampleUICloudDataPopupState>();
	ASSERT_NE(view, nullptr);
	const std::string first = view->textConfirm->GetText();
	// Moves the last save to 70 seconds ago, past the 60 second cool-down. No refresh is called
	// here: the frame that follows has to make the view read the time again by itself.
	Demo::ExampleGlobalData::SetCloudSaveTime(SerializeDateTime(ExampleUICloudDataPopupModel::Now() - seconds(70)));
	Frames(1);
	EXPECT_NE(first, view->textConfirm->GetText());
	EXPECT_EQ(view->textConfirm->GetText(), "Cloud Save") << "over while open: the action's name";
	EXPECT_EQ(SpriteOf(view->imageConfirmButton.Get()), "Button_Green");
}

TEST(CloudTime, IsShownOnTheDevicesLocalClock)
{
	const char* before = std::getenv("TZ");
	// Copied before setenv runs, which may overwrite the text that getenv points to.
	const std::string saved = before ? before : "";
	// POSIX counts offsets westwards, so -9 means UTC+9. The tzset call makes the C library read
	// the new value.
	setenv("TZ", "KST-9", 1); // nine hours east of UTC, no summer time
	tzset();
	// 22:09 UTC plus nine hours is 07:09 on the following day, so the date has to move along with
	// the hour.
	const DateTime march =
	    std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} + std::chrono::hours(22) + std::chrono::minutes(9);
	EXPECT_EQ(ExampleUICloudDataPopupView::FormatTime(SerializeDateTime(march)), "2024/03/06 07:09");
	// A variable that was not set is removed again, which is not the same as setting it to an
	// empty text.
	if (before)
		setenv("TZ", saved.c_str(), 1);
	else
		unsetenv("TZ");
	tzset();
}

TEST_F(OptionPopupsTest, CloudTimesThatWereNeverSavedOrAreUnreadableReadAsNever)
{
	// Zero ticks mean never: that is the answer for a time that was not stored.
	EXPECT_EQ(Demo::ExampleGlobalData::CloudLoadTime().Ticks, 0);
	Engine::Preferences::SetString("CloudLoadTime", "{not json");
	Engine::LogCapture log;
	// Unreadable text also reads as never, with a log line naming the key. Reading must not
	// overwrite the stored text; the next save replaces it.
	EXPECT_EQ(Demo::ExampleGlobalData::CloudLoadTime().Ticks, 0);
	EXPECT_TRUE(log.Contains("CloudLoadTime")) << log.Text();
	EXPECT_EQ(Engine::Preferences::GetString("CloudLoadTime"), "{not json") << "left in place";
	Demo::ExampleGlobalData::SetCloudLoadTime(SerializeDateTime(1234));
	EXPECT_EQ(Demo::ExampleGlobalData::CloudLoadTime().Ticks, 1234);
}
