/*
 * Runs the booted demo through its lobby tabs, toasts and popups and checks the states, the scene
 * objects and their timing. Tab and toast requests go in as UIStateManager messages or button
 * clicks; the tests then let frames pass and look at which sub-states still run and where the
 * panels stand. Popups opened by message are stacked on the running screen, each linked to the one
 * below it. The plain attendance popups live on a separate stack of their own manager.
 */
#include <gtest/gtest.h>

#include "DemoFixture.h"
#include "Korvo/Events/EventName.h"
#include "Korvo/States/GameStateManager.h"
#include "Korvo/Template/Demo/ExampleEventName.h"
#include "Korvo/Template/Demo/ExamplePoolManager.h"
#include "Korvo/Template/Demo/ExampleUIManager.h"
#include "Korvo/Template/Demo/ExampleUIToastText.h"
#include "Korvo/Template/Demo/GameSampleRunState.h"
#include "Korvo/Template/Demo/UIAttendancePopup.h"
#include "Korvo/Template/Demo/UIPopupManager_NonFramework.h"
#include "Korvo/Template/Demo/UISampleRunState.h"
#include "Korvo/Template/Demo/UISampleState.h"
#include "Korvo/Template/Demo/UISampleTabStates.h"
#include "Korvo/Template/Demo/UISampleToastState.h"
#include "Korvo/Template/Options/ExampleUIOptionPopupState.h"
#include "Korvo/Template/Popups/ExampleUIAlertPopupState.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"

using namespace Korvo;
using namespace Korvo::Demo;

namespace
{
std::shared_ptr<UISampleState> Lobby()
{
	// The lobby is a sub-state beside the screen returned by Screen(), and it holds the current
	// tab state in turn.
	return UIStateManager::Instance()->GetSubState<UISampleState>();
}
std::shared_ptr<UISampleRunState> Screen()
{
	return std::dynamic_pointer_cast<UISampleRunState>(UIStateManager::Instance()->GetCurState());
}
Engine::RectTransform* Panel(int tab)
{
	// Tabs count from 1 here but from 0 in OnMenuTab: message 0 selects Panel(1).
	return dynamic_cast<Engine::RectTransform*>(
	    ExampleUIManager::Instance()->UISampleView()->TabView(tab)->GetTransform());
}
} // namespace

TEST_F(DemoTest, BootsIntoTheRunningStatesWithTheLobbyOnTabThreeAndTheUsersNumbers)
{
	EXPECT_NE(std::dynamic_pointer_cast<GameSampleRunState>(GameStateManager::Instance()->GetCurrentState()), nullptr);
	ASSERT_NE(Screen(), nullptr);
	const auto lobby = Lobby();
	ASSERT_NE(lobby, nullptr);
	EXPECT_NE(std::dynamic_pointer_cast<UISample3State>(lobby->CurState()), nullptr);
	EXPECT_EQ(lobby->PrevState(), nullptr) << "no slide at the start";
	EXPECT_NE(UIStateManager::Instance()->GetSubState<UISampleToastState>(), nullptr);
	UISampleView* view = ExampleUIManager::Instance()->UISampleView();
	EXPECT_EQ(view->textUserLevel->GetText(), "1");
	EXPECT_EQ(view->textUserExp->GetText(), "0 / 100");
	EXPECT_EQ(view->textGold->GetText(), "100");
	EXPECT_EQ(view->textGem->GetText(), "1");
	// Index 2 of the toggles is the third tab, matching the state the lobby starts in.
	EXPECT_EQ(view->toggleGroup->GetSelector(), view->toggleTabs[2].Get());
}

TEST_F(DemoTest, ATabSwitchSlidesTheNewPanelInFromItsSideAndLetsTheOldTabGoAfterwards)
{
	// No frame has run when the anchors are read, so they show the start of the slide. A panel at
	// rest spans 0 to 1; starting at -1.5 to -0.5 it is one screen wide and half a screen away
	// from the edge.
	UIStateManager::Send(ExampleEventName::OnMenuTab, 0);
	EXPECT_NE(std::dynamic_pointer_cast<UISample1State>(Lobby()->CurState()), nullptr);
	EXPECT_FLOAT_EQ(Panel(1)->GetAnchorMin().x, -1.5f) << "tab 1 lies left of tab 3";
	EXPECT_FLOAT_EQ(Panel(1)->GetAnchorMax().x, -0.5f);
	// Longer than the slide. The old panel moves the opposite way, to 1.5 to 2.5, and its state is
	// removed at the end of the movement and not at the switch.
	Seconds(0.4);
	EXPECT_FLOAT_EQ(Panel(1)->GetAnchorMin().x, 0.0f);
	EXPECT_FLOAT_EQ(Panel(1)->GetAnchorMax().x, 1.0f);
	EXPECT_FLOAT_EQ(Panel(3)->GetAnchorMin().x, 1.5f);
	EXPECT_FLOAT_EQ(Panel(3)->GetAnchorMax().x, 2.5f);
	// With zero offsets the anchors alone place the panel.
	EXPECT_EQ(Panel(1)->GetOffsetMin(), Engine::Vector2::Zero());
	EXPECT_FALSE(UIStateManager::Instance()->IsState<UISample3State>()) << "tab 3 left once it slid out";

	// Message 4 is tab 5, to the right of tab 1, so both panels now move left.
	UIStateManager::Send(ExampleEventName::OnMenuTab, 4);
	EXPECT_FLOAT_EQ(Panel(5)->GetAnchorMin().x, 1.5f) << "tab 5 comes from the right";
	Seconds(0.4);
	EXPECT_FLOAT_EQ(Panel(1)->GetAnchorMin().x, -1.5f);

	// Index 4 is already current and 7 has no tab, so both must leave the same state object in
	// place.
	const auto before = Lobby()->CurState();
	UIStateManager::Send(ExampleEventName::OnMenuTab, 4);
	UIStateManager::Send(ExampleEventName::OnMenuTab, 7);
	EXPECT_EQ(Lobby()->CurState(), before) << "the current tab, or none, changes nothing";
}

TEST_F(DemoTest, ATabChosenAgainWhileItSlidesOutComesBackAndStays)
{
	UIStateManager::Send(ExampleEventName::OnMenuTab, 0);
	// Short enough that tab 3 is still sliding out and its state still runs.
	Seconds(0.1);
	const auto third = UIStateManager::Instance()->GetSubState<UISample3State>();
	ASSERT_NE(third, nullptr);
	UIStateManager::Send(ExampleEventName::OnMenuTab, 2);
	EXPECT_EQ(Lobby()->CurState(), third) << "the running state, not a new one";
	// Waits past the end of the first slide, when a removal of tab 3 that was still pending would
	// have run.
	Seconds(0.5);
	EXPECT_TRUE(UIStateManager::Instance()->IsState<UISample3State>()) << "its removal went with its slide";
	EXPECT_FALSE(UIStateManager::Instance()->IsState<UISample1State>());
	EXPECT_FLOAT_EQ(Panel(3)->GetAnchorMin().x, 0.0f);
}

TEST_F(DemoTest, AToastRisesFadesAndGoesBackToThePool)
{
	UIStateManager::Send(ExampleEventName::OnToast, SampleToastParam::Create("Toast Text").SetPivot({0.0f, 1.0f}));
	auto* layer = UIStateManager::Instance()->GetSubState<UISampleToastState>()->View.Get();
	ASSERT_NE(layer, nullptr);
	ASSERT_EQ(layer->GetTransform()->GetParent(), ExampleUIManager::Instance()->UIToastRoot());
	auto* toast = layer->GetComponentInChildren<ExampleUIToastText>();
	ASSERT_NE(toast, nullptr);
	EXPECT_EQ(toast->TextDescription->GetText(), "Toast Text");
	EXPECT_EQ(toast->TextDescription->fontSize, 36.0f);
	EXPECT_EQ(toast->rectTransform->GetPivot(), (Engine::Vector2{0.0f, 1.0f}));
	EXPECT_EQ(toast->rectTransform->GetSize(), (Engine::Vector2{1500.0f, 100.0f}));
	// Taken before any frame runs, as the rise is measured against it.
	const float startY = toast->GetTransform()->GetPosition().y;
	// The waits add up: at 1.05 s the toast has risen by 1 and is still nearly opaque, at 1.55 s
	// it is fading, at 2.05 s it is invisible but still active, and at 2.2 s it is back in the
	// pool.
	Seconds(1.05);
	EXPECT_NEAR(toast->GetTransform()->GetPosition().y, startY + 1.0f, 1e-3f);
	EXPECT_GT(toast->CanvasGroup->GetAlpha(), 0.9f);
	Seconds(0.5);
	EXPECT_GT(toast->CanvasGroup->GetAlpha(), 0.05f) << "fading";
	EXPECT_LT(toast->CanvasGroup->GetAlpha(), 0.9f);
	Seconds(0.5);
	EXPECT_TRUE(toast->GetGameObject()->IsActiveSelf()) << "still out at 2 s, faded";
	EXPECT_FLOAT_EQ(toast->CanvasGroup->GetAlpha(), 0.0f);
	Seconds(0.15);
	EXPECT_FALSE(toast->GetGameObject()->IsActiveSelf()) << "back in the pool at 2.1 s";

	// The message carries a plain string and not a toast record, so the layer must stay without a
	// toast.
	UIStateManager::Send(ExampleEventName::OnToast, std::string("not a toast"));
	EXPECT_EQ(layer->GetComponentInChildren<ExampleUIToastText>(), nullptr) << "only a toast record shows a toast";
	UIStateManager::Send(ExampleEventName::OnToast, SampleToastParam::Create("Again"));
	auto* again = layer->GetComponentInChildren<ExampleUIToastText>();
	ASSERT_NE(again, nullptr);
	// A toast goes into the pool with alpha 0, so a reused one has to be made opaque again before
	// it is shown.
	EXPECT_FLOAT_EQ(again->CanvasGroup->GetAlpha(), 1.0f);
}

TEST_F(DemoTest, OpenMessagesStackPopupsOnTheRunningScreen)
{
	// The raw text matches the constant's name but not its value, so nothing answers to it.
	UIStateManager::Send("OpenOptionPopup");
	EXPECT_EQ(Screen()->CurPopup(), nullptr) << "the option popup answers to OpenSettingPopup";
	UIStateManager::Send(ExampleEventName::OpenOptionPopup);
	EXPECT_NE(std::dynamic_pointer_cast<UI::ExampleUIOptionPopupState>(Screen()->CurPopup()), nullptr);
	UIStateManager::Send(ExampleEventName::OpenAlertPopup);
	// A second request while an alert is open adds another alert on top and doesn't reuse the
	// first.
	UIStateManager::Send(ExampleEventName::OpenAlertPopup);
	const auto top = Screen()->CurPopup();
	EXPECT_NE(std::dynamic_pointer_cast<UI::ExampleUIAlertPopupState>(top), nullptr);
	// PreState leads to the popup underneath, which becomes the current one when the top closes.
	const auto lower = top->PreState();
	EXPECT_NE(std::dynamic_pointer_cast<UI::ExampleUIAlertPopupState>(lower), nullptr) << "two alerts";
	UIStateManager::Send(EventName::ClosePopup);
	EXPECT_EQ(Screen()->CurPopup(), lower) << "the later one closes first";
}

TEST_F(DemoTest, ThePlayerGoesThroughTheLobbyAndSomePopupsAndBack)
{
	Click("TOAST");
	Click("OPTIONS");
	ASSERT_NE(std::dynamic_pointer_cast<UI::ExampleUIOptionPopupState>(Screen()->CurPopup()), nullptr);
	Frames(2);
	UIStateManager::Send(EventName::ClosePopup);
	EXPECT_EQ(Screen()->CurPopup(), nullptr);
	Click("ALERT");
	// Changing the tab with an alert open must leave the alert on the screen, because popups
	// belong to the screen and not to the tab.
	Click("Tab1");
	Seconds(0.5);
	UIStateManager::Send(EventName::ClosePopup);
	EXPECT_EQ(Screen()->CurPopup(), nullptr);
	EXPECT_NE(std::dynamic_pointer_cast<UISample1State>(Lobby()->CurState()), nullptr);
	Click("Tab3");
	Seconds(0.5);
	Click("PLAIN ATTENDANCE");
	Click("PLAIN ATTENDANCE");
	auto& stack = UIPopupManager_NonFramework::Instance()->stack;
	ASSERT_EQ(stack.size(), 2u);
	// The front of the stack is the popup opened first. Closing it while another lies above shows
	// that the manager removes the popup that asked, not simply the last one.
	auto* lower = dynamic_cast<UIAttendancePopup*>(stack.front().Get());
	ASSERT_NE(lower, nullptr);
	ASSERT_NE(lower->View, nullptr);
	lower->View->OnCloseClick();
	ASSERT_EQ(stack.size(), 1u) << "the popup whose close ran goes, not the top one";
	// Compares addresses without reading through the pointer, since the popup has been closed.
	EXPECT_NE(stack.front().Get(), lower);
	Frames(3);
	EXPECT_NE(std::dynamic_pointer_cast<UISample3State>(Lobby()->CurState()), nullptr);
}
