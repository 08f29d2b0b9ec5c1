/*
 * Checks what happens to a popup between the message that opens it and the one that closes it.
 * SetUp registers templates holding just a view, the screen of the fixture turns each open message
 * into a popup state, and Top reads that state back under its expected type. EventName::ClosePopup
 * plays the part of the back key. The tests look at the record a popup ends up with, the record's
 * return to the pool, the close lock and the stacking order.
 */
#include <memory>
#include <string>

#include "Korvo/Events/EventName.h"
#include "Korvo/Template/Options/ExampleUIOptionPopupState.h"
#include "Korvo/Template/Popups/ExampleUIAlertPopupState.h"
#include "Korvo/Template/Popups/ExampleUINetworkCheckPopupState.h"
#include "Korvo/Template/Popups/ExampleUIRatingUsPopupState.h"
#include "Korvo/Template/Popups/ExampleUITermsAgreePopupState.h"
#include "TemplateFixture.h"

using namespace Korvo::UI;
using Korvo::UIStateManager;

namespace
{
class PopupPatternTest : public TemplateTest
{
protected:
	void SetUp() override
	{
		TemplateTest::SetUp();
		// The name completes the path "Prefab/Template/" + name, so it must match the popupName
		// and popupPath in the popup's record or the template is not found under that path.
		RegisterBareView<ExampleUIOptionPopupView>("TemplateUIOptionPopup");
		RegisterBareView<ExampleUIAlertPopupView>("TemplateUIAlertPopup");
		RegisterBareView<ExampleUINetworkCheckPopupView>("TemplateUINetworkCheckPopup");
		RegisterBareView<ExampleUITermsAgreePopupView>("TemplateUITermsAgreePopup");
		RegisterBareView<ExampleUIRatingUsPopupView>("TemplateUIRatingUsPopup");
	}

	// Sends the open message, expects a first close to change nothing, then clears the lock in the
	// record and expects a second close to empty the screen. On success it leaves no popup behind,
	// so calls can follow each other in one test.
	template <typename S> void ExpectLockedUntilCleared(const char* msg)
	{
		UIStateManager::Send(msg);
		const auto popup = Top<S>();
		// A failed ASSERT returns from this helper alone; the calling test goes on with its next
		// line.
		ASSERT_NE(popup, nullptr) << msg;
		UIStateManager::Send(EventName::ClosePopup);
		// Compares the object and not just its type, so a popup that closed and opened anew would
		// fail here.
		EXPECT_EQ(Top<S>(), popup) << msg << " closed while locked";
		popup->Model()->BaseParam()->SetIsLockClose(false);
		UIStateManager::Send(EventName::ClosePopup);
		EXPECT_TRUE(screen->IsEmptyPopup()) << msg;
	}
};
} // namespace

TEST_F(PopupPatternTest, AMessageWithoutARecordStillOpensThePopupWithItsDefaults)
{
	UIStateManager::Send(ExampleUIPopupMessages::OpenSettingPopup);
	const auto popup = Top<ExampleUIOptionPopupState>();
	ASSERT_NE(popup, nullptr);
	ASSERT_NE(popup->View(), nullptr);
	EXPECT_EQ(popup->View()->GetTransform()->GetParent(), root) << "under the application's popup root";
	ASSERT_NE(popup->Model()->Param(), nullptr);
	EXPECT_EQ(popup->Model()->Param()->popupName, "TemplateUIOptionPopup");
	EXPECT_EQ(popup->Model()->Param()->popupPath, "Prefab/Template/");
	// PopupScreen relies on this empty class testing false: it then adds no popup for messages
	// that open nothing.
	EXPECT_EQ(ExampleUIPopupMessages::StateFor("OpenOptionPopup"), Korvo::StateClass()) << "not an open message";
}

TEST_F(PopupPatternTest, AnAlertRecordComesBackFromThePoolWithItsDefaults)
{
	// All five fields checked below get a value other than their default, so one that the pool
	// forgot to reset would show.
	auto record = ExampleUIAlertPopupParam::Create("Saved")
	                  ->SetTitle("Cloud")
	                  ->SetConfirmText("Yes")
	                  ->SetCancelText("No")
	                  ->SetButtonType(ExamplePopupButtonFlags::ConfirmOrCancel);
	EXPECT_EQ(record->Description, "Saved");
	UIStateManager::Send(ExampleUIPopupMessages::OpenAlertPopup, record);
	ASSERT_NE(Top<ExampleUIAlertPopupState>(), nullptr);
	UIStateManager::Send(EventName::ClosePopup);
	EXPECT_TRUE(screen->IsEmptyPopup());

	const auto again = ExampleUIAlertPopupParam::Create();
	EXPECT_EQ(again, record) << "the closed popup gave its record back";
	EXPECT_EQ(again->Title, "Notice");
	EXPECT_EQ(again->Description, "Desc");
	EXPECT_EQ(again->ConfirmText, "Confirm");
	EXPECT_EQ(again->CancelText, "Cancel");
	EXPECT_EQ(again->ButtonType, ExamplePopupButtonFlags::ConfirmOrClose);
}

TEST_F(PopupPatternTest, AnAlertOpenedWithoutItsRecordHasNoneToShow)
{
	UIStateManager::Send(ExampleUIPopupMessages::OpenAlertPopup);
	const auto popup = Top<ExampleUIAlertPopupState>();
	ASSERT_NE(popup, nullptr);
	// Unlike the option popup, which makes its own default record, the alert keeps a null one, so
	// code reading it must allow for null.
	EXPECT_EQ(popup->Model()->BaseParam(), nullptr);
}

TEST_F(PopupPatternTest, LockedPopupsIgnoreTheBackKeyUntilTheirLockIsCleared)
{
	ExpectLockedUntilCleared<ExampleUINetworkCheckPopupState>(ExampleUIPopupMessages::OpenNetworkCheckPopup);
	ExpectLockedUntilCleared<ExampleUITermsAgreePopupState>(ExampleUIPopupMessages::OpenTermsAgreePopup);
}

TEST_F(PopupPatternTest, TwoPopupsStackAndTheBackKeyClosesTheLaterOneFirst)
{
	UIStateManager::Send(ExampleUIPopupMessages::OpenSettingPopup);
	UIStateManager::Send(ExampleUIPopupMessages::OpenRatingUsPopup);
	const auto rating = Top<ExampleUIRatingUsPopupState>();
	ASSERT_NE(rating, nullptr);
	EXPECT_EQ(rating->Model()->star, 0);
	UIStateManager::Send(EventName::ClosePopup);
	// Top gives null for a popup of another type, so this also shows that the rating popup is
	// gone.
	EXPECT_NE(Top<ExampleUIOptionPopupState>(), nullptr);
	UIStateManager::Send(EventName::ClosePopup);
	EXPECT_TRUE(screen->IsEmptyPopup());
}
