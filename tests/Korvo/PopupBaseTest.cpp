/*
 * Opens popups over a bare home screen and checks the path from a pooled parameter record to a
 * view cloned under a root, and back out through a close. Each test builds a record with the
 * chained helpers and hands it to the screen, then closes the popup by the view's button, by a
 * message or directly. The callback and the lock travel in the record, so a test can change them
 * while the popup is open. The last two tests leave popups aside and check how a tab bar divides
 * its width. Event handlers and pooled records outlive a test, so the fixture clears them.
 */
#include <memory>
#include <string>
#include <vector>

#include "Korvo/Events/EventMessageManager.h"
#include "Korvo/Events/EventName.h"
#include "Korvo/UI/UIBaseMenuTab.h"
#include "Korvo/UI/UIBasePopupContextExtention.h"
#include "Korvo/UI/UIBasePopupState.h"
#include "Korvo/UI/UISelectorGroupMenuTab.h"
#include "Korvo/UI/UIStateManager.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace Korvo;
using namespace Korvo::UI;
using namespace Korvo::UI::UIBasePopupContextExtention;

namespace PopupBaseTest
{
class NoticeParam : public UIBasePopupParam<NoticeParam>
{
public:
	// The path is a prefix: with the name "UINotice" it gives "Prefab/Test/UINotice", the template
	// registered in SetUp.
	NoticeParam() { popupPath = "Prefab/Test/"; }
	std::string text;
};
class NoticeModel : public UIBasePopupModel
{
};
class NoticeView : public UIBasePopupView<NoticeModel>
{
public:
	// Static because a view is destroyed when its popup closes, and the count has to be readable
	// after that. SetUp puts it back to 0.
	static inline int exits = 0;
	void OnExit() override { ++exits; }
};
class NoticePopup : public UIBasePopupState<NoticeModel, NoticeView>
{
protected:
	// Names the record type this popup is opened with, which has to be the type that Open passes
	// in.
	void OnEnterModel() override { EnterModelWith<NoticeParam>(); }
};
class Home : public BaseUIState
{
};

/// A tab that notes how it was last told of the selection.
class Tab : public UIBaseMenuTab
{
public:
	bool selected = false;
	bool animated = false;
	void OnSelectChange(bool isSelect, bool isAnimation) override
	{
		selected = isSelect;
		animated = isAnimation;
	}
};
/// A choice that takes no width.
class Plain : public Engine::Component, public IUISelector
{
public:
	bool selected = false;
	void OnSelectChange(bool isSelect) override { selected = isSelect; }
};
} // namespace PopupBaseTest

using namespace PopupBaseTest;

namespace
{
class PopupBaseTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		NoticeView::exits = 0;
		// The template is built in code, so no prefab file is needed. The view sits on the root
		// object of the clone, which is why its transform is a direct child of the popup root.
		Engine::Templates::RegisterBuilder("Prefab/Test/UINotice",
		                                   [](Engine::Transform* parent)
		                                   {
			                                   auto* root = Engine::GameObject::CreateWith<Engine::RectTransform>(
			                                       "UINotice", parent);
			                                   root->AddComponent<NoticeView>();
			                                   return root;
		                                   });
		// The home screen is entered before anything is opened, since it holds the popups and
		// answers the close messages.
		home = UIStateManager::Instance()->SetNextStateImmediately<Home>();
		root = Engine::Canvas::Create("PopupRoot")->GetTransform();
	}
	void TearDown() override
	{
		EngineTest::TearDown();
		EventMessageManager::Instance()->Clear();
		// Pooled records remember the root they were shown under. One left over would bring a
		// transform of this test's scene into the next test.
		ObjectPoolManager<NoticeParam>::Instance()->Clear();
	}

	// Opens the popup on the home screen. The result is null if the screen gives back nothing or a
	// state of another class. The record is taken by value, so a caller that passes a copy of its
	// pointer still shares the record with the open popup.
	std::shared_ptr<NoticePopup> Open(std::shared_ptr<NoticeParam> record)
	{
		return std::dynamic_pointer_cast<NoticePopup>(
		    home->AddPopup(StateClass::Of<NoticePopup>(), EventParam<>::Hold(std::move(record))));
	}
	// The helpers return the record they were given, which lets them nest: create, set the root,
	// set the name.
	std::shared_ptr<NoticeParam> Record() { return SetPopupName(SetPoupRoot(NoticeParam::Create(), root), "UINotice"); }

	std::shared_ptr<Home> home;
	Engine::Transform* root = nullptr;
};
} // namespace

TEST_F(PopupBaseTest, ARecordMadeAgainKeepsWhereItGoesButNotItsCallbacksOrLock)
{
	// A callback and a lock are set here so that their absence after the reuse means something.
	auto record = SetLockClose(AddCloseCallback(Record(), [] {}), true);
	NoticeParam::Dispose(record);
	const auto again = NoticeParam::Create();
	EXPECT_EQ(again, record) << "from the pool";
	EXPECT_EQ(again->popupRoot.Get(), root);
	EXPECT_EQ(again->popupName, "UINotice");
	EXPECT_EQ(again->popupPath, "Prefab/Test/");
	EXPECT_FALSE(again->OnCloseCallback());
	EXPECT_FALSE(again->IsLockClose());
}

TEST_F(PopupBaseTest, OpeningClonesTheViewUnderTheRootAndEveryVisitHasANewModelAndView)
{
	const auto popup = Open(Record());
	ASSERT_NE(popup, nullptr);
	NoticeView* view = popup->View();
	ASSERT_NE(view, nullptr);
	EXPECT_EQ(view->GetTransform()->GetParent(), root);
	EXPECT_EQ(view->GetTransform()->GetLocalPosition(), Engine::Vector3::Zero());
	EXPECT_EQ(view->Model(), popup->Model());

	home->RemovePopup(true);
	EXPECT_EQ(popup->View(), nullptr);
	EXPECT_EQ(popup->Model(), nullptr);
	EXPECT_EQ(NoticeView::exits, 1);
	// The popup lets go of its view and model at once, but the view's game object is gone only
	// after a frame.
	Frames(1);
	EXPECT_EQ(root->GetChildCount(), 0) << "the view was destroyed";

	const auto again = Open(Record());
	// The popup state itself is kept and used again, while its model and view are made anew for
	// the visit.
	EXPECT_EQ(again, popup);
	ASSERT_NE(again->View(), nullptr);
	EXPECT_EQ(again->View()->GetTransform()->GetParent(), root);
	EXPECT_EQ(again->View()->Model(), again->Model());
	Frames(1);
	EXPECT_EQ(root->GetChildCount(), 1) << "a clone of its own";
}

TEST_F(PopupBaseTest, CloseClickRunsTheOpenersCallbackThenClosesTheSecondClickDoesNothing)
{
	std::vector<std::string> order;
	// The callback looks at the screen while it runs, so the entry it leaves tells whether the
	// popup was still open when the opener was told.
	const auto popup =
	    Open(AddCloseCallback(Record(), [&] { order.push_back(home->IsEmptyPopup() ? "closed" : "open"); }));
	NoticeView* view = popup->View();
	view->OnCloseClick();
	EXPECT_EQ(order, (std::vector<std::string>{"open"})) << "the opener is told first";
	EXPECT_TRUE(home->IsEmptyPopup());
	// No frame has run since the first click, so the view is still there to be clicked. With a
	// Frames call in between, this pointer would no longer be valid.
	view->OnCloseClick();
	EXPECT_EQ(order.size(), 1u);
}

TEST_F(PopupBaseTest, ALockedPopupStaysOpenAndKeepsItsCloseButton)
{
	int closed = 0;
	auto record = SetLockClose(AddCloseCallback(Record(), [&] { ++closed; }), true);
	const auto popup = Open(record);
	UIStateManager::Send(EventName::ClosePopup);
	EXPECT_FALSE(home->IsEmptyPopup()) << "the back key leaves it";
	popup->View()->OnCloseClick();
	EXPECT_FALSE(home->IsEmptyPopup());
	EXPECT_EQ(closed, 0) << "the opener is not told of a close that did not happen";
	// This is the very record the popup holds, so clearing its lock takes effect on the popup that
	// is already open.
	record->SetIsLockClose(false);
	popup->View()->OnCloseClick();
	EXPECT_EQ(closed, 1);
	EXPECT_TRUE(home->IsEmptyPopup());
}

TEST_F(PopupBaseTest, TheCloseButtonClosesItsOwnPopupEvenWhenTheScreenIgnoresTheBackKey)
{
	const auto popup = Open(Record());
	// This lock belongs to the screen and not to the record. It stops the close message, but the
	// popup's own button doesn't go through it.
	UIStateManager::Send(EventName::SetLockClosePopup, true);
	popup->View()->OnCloseClick();
	EXPECT_TRUE(home->IsEmptyPopup());
}

TEST_F(PopupBaseTest, AMissingViewTemplateIsLoggedAndThePopupStaysUsable)
{
	// Created before the popup is opened, so that the message logged on the way is caught.
	Engine::LogCapture log;
	const auto popup = Open(SetPopupName(NoticeParam::Create(), "UIMissing"));
	ASSERT_NE(popup, nullptr);
	EXPECT_EQ(popup->View(), nullptr);
	EXPECT_TRUE(log.Contains("Prefab/Test/UIMissing"));
	UIStateManager::Send(EventName::ClosePopup);
	EXPECT_TRUE(home->IsEmptyPopup());
}

TEST_F(PopupBaseTest, MenuTabsShareTheBarWidthTheSelectedOneTakingTheRest)
{
	auto* bar = Engine::GameObject::CreateWith<Engine::RectTransform>("Bar")->AddComponent<UISelectorGroupMenuTab>();
	// The rate is shared among the tabs: 0.8 / 4 gives each unselected tab 0.2. The selected one
	// takes what the other three leave, 1 - 3 * 0.2 = 0.4.
	bar->minAnchorXRate = 0.8f;
	auto* highlight = static_cast<Engine::RectTransform*>(
	    Engine::GameObject::CreateWith<Engine::RectTransform>("Highlight")->GetTransform());
	bar->rtForgroundImage = highlight;
	std::vector<Tab*> tabs;
	for (int i = 0; i < 4; ++i)
	{
		tabs.push_back(Engine::GameObject::CreateWith<Engine::RectTransform>("Tab")->AddComponent<Tab>());
		bar->AddSelector(tabs.back());
	}
	auto* plain = Engine::GameObject::Create("Plain")->AddComponent<Plain>();
	bar->AddSelector(plain);
	// A selector added twice is listed once, so the count is four tabs and this one. It takes no
	// part in the width, which is still divided by four.
	bar->AddSelector(plain);
	EXPECT_EQ(bar->Count(), 5);

	IUISelector* chosen = nullptr;
	bar->onSelect = [&](IUISelector* selector) { chosen = selector; };
	// The forced selection places the tabs at once and reports no animation, so no frames are
	// needed before the checks.
	bar->OnSelectForce(tabs[1]);
	const float expected[4][2] = {{0.0f, 0.2f}, {0.2f, 0.6f}, {0.6f, 0.8f}, {0.8f, 1.0f}};
	for (int i = 0; i < 4; ++i)
	{
		EXPECT_NEAR(tabs[i]->rectTransform()->GetAnchorMin().x, expected[i][0], 1e-5f) << i;
		EXPECT_NEAR(tabs[i]->rectTransform()->GetAnchorMax().x, expected[i][1], 1e-5f) << i;
		EXPECT_EQ(tabs[i]->selected, i == 1);
		EXPECT_FALSE(tabs[i]->animated);
	}
	EXPECT_NEAR(highlight->GetAnchorMin().x, 0.2f, 1e-5f);
	EXPECT_NEAR(highlight->GetAnchorMax().x, 0.6f, 1e-5f);
	EXPECT_FALSE(plain->selected);
	EXPECT_EQ(chosen, tabs[1]);
	EXPECT_EQ(bar->GetSelector(), tabs[1]);

	// The index follows the order of adding. The three narrow tabs now fill 0 to 0.6 and the last
	// one grows to 0.6 to 1.0, with the highlight following it.
	bar->OnSelect(3);
	EXPECT_NEAR(tabs[3]->rectTransform()->GetAnchorMin().x, 0.8f, 1e-5f) << "a tween takes 0.3 s";
	EXPECT_TRUE(tabs[3]->animated);
	// 30 frames are 0.5 s, enough for the tween to end.
	Frames(30);
	EXPECT_NEAR(tabs[3]->rectTransform()->GetAnchorMin().x, 0.6f, 1e-4f);
	EXPECT_NEAR(highlight->GetAnchorMax().x, 1.0f, 1e-4f);
	EXPECT_NEAR(highlight->GetOffsetMax().x, 0.0f, 1e-4f);

	bar->OnSelect(9);
	EXPECT_EQ(bar->GetSelector(), tabs[3]) << "an index outside the list is ignored";
}

TEST_F(PopupBaseTest, AnOversizedRateLeavesTheSelectedTabAWidth)
{
	auto* bar = Engine::GameObject::CreateWith<Engine::RectTransform>("Bar")->AddComponent<UISelectorGroupMenuTab>();
	// With two tabs a rate of 3 would give the unselected one 3 / 2 = 1.5 of the bar and leave the
	// selected one -0.5, so the rate has to be held back.
	bar->minAnchorXRate = 3.0f;
	Tab* first = Engine::GameObject::CreateWith<Engine::RectTransform>("Tab")->AddComponent<Tab>();
	Tab* second = Engine::GameObject::CreateWith<Engine::RectTransform>("Tab")->AddComponent<Tab>();
	bar->AddSelector(first);
	bar->AddSelector(second);
	bar->OnSelectForce(first);
	EXPECT_GE(first->rectTransform()->GetAnchorMax().x - first->rectTransform()->GetAnchorMin().x, 0.0f);
	EXPECT_NEAR(second->rectTransform()->GetAnchorMax().x, 1.0f, 1e-5f);
}
