/*
 * Exercises the chain of popups that a screen holds, through direct calls, events sent by
 * UIStateManager and a scripted Escape key. PreState and NextState link the neighbours in a chain,
 * CurPopup is its top, and a covered popup is inactive. A popup can hold a chain of its own, and
 * closing then starts with the innermost top. The test popups note their exits in one shared list,
 * which shows what closed and in which order. The manager is a shared instance, so the fixture
 * enters Home before each test and clears the event messages afterwards.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Korvo/Events/EventMessageManager.h"
#include "Korvo/Events/EventName.h"
#include "Korvo/Events/IEventParamExtensions.h"
#include "Korvo/UI/IUIBaseView.h"
#include "Korvo/UI/UIModel.h"
#include "Korvo/UI/UIStateManager.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"

using namespace Korvo;

namespace UIStateTest
{
// Names in order of exit, over all chains. It is global because popups are created from their
// class alone and cannot be handed a list; SetUp empties it.
inline std::vector<std::string> exits;

class Home : public BaseUIState
{
public:
	// Counts the close requests that found no popup left on this screen.
	int nothingToClose = 0;
	void OnNothingPopupToClose() override { ++nothingToClose; }
};
class Other : public BaseUIState
{
public:
	int nothingToClose = 0;
	void OnNothingPopupToClose() override { ++nothingToClose; }
};

/// A popup that counts re-opens and refused closes, and notes its exits.
class Popup : public BaseUISubState<>
{
public:
	// While true, close and clear requests are refused. Leaving the screen closes the popup
	// regardless.
	bool locked = false;
	// Goes up when AddSinglePopup finds the popup already open and hands it the new parameters
	// through SetOpen.
	int reopened = 0;
	int blocked = 0;
	virtual std::string Name() const = 0;
	bool IsLockClose() const override { return locked; }
	void SetOpen(EventParamPtr) override { ++reopened; }
	void OnBlockClosePopup() override { ++blocked; }
	void OnExit() override
	{
		exits.push_back(Name());
		BaseUISubState<>::OnExit();
	}
};
class A : public Popup
{
public:
	std::string Name() const override { return "A"; }
};
class B : public Popup
{
public:
	std::string Name() const override { return "B"; }
};
class C : public Popup
{
public:
	std::string Name() const override { return "C"; }
};

struct Board : UIModel
{
	int shown = 0;
};
class BoardView : public IUIBaseView<Board>
{
};
// Adds nothing of its own, so the canvas and model behaviour tested below comes from
// BaseUISubState.
class BoardPopup : public BaseUISubState<Board, BoardView>
{
};
} // namespace UIStateTest

using namespace UIStateTest;

namespace
{
template <typename S> StateClass Of()
{
	return StateClass::Of<S>();
}
// Gives null for a null popup and for one of another class. Callers that use the result directly
// count on the class being right.
template <typename S> std::shared_ptr<S> As(const UIState::PopupPtr& popup)
{
	return std::dynamic_pointer_cast<S>(popup);
}

class UIStateManagerTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		exits.clear();
		// Entered at once, so tests can open popups without running a frame first.
		home = UIStateManager::Instance()->SetNextStateImmediately<Home>();
	}
	void TearDown() override
	{
		EngineTest::TearDown();
		// The message manager is shared between tests, so what this one left in it must not reach
		// the next.
		EventMessageManager::Instance()->Clear();
	}
	// Asks for a close without input or a frame, so its effect can be checked right after the
	// call.
	static void Back() { UIStateManager::Send(EventName::ClosePopup); }

	std::shared_ptr<Home> home;
};
} // namespace

TEST_F(UIStateManagerTest, TheBackKeyClosesTheTopPopupThenTheNextThenTellsTheScreen)
{
	EXPECT_TRUE(UIStateManager::Instance()->MainFSM()->UsedRollback());
	const auto a = home->AddPopup(Of<A>(), nullptr);
	const auto b = home->AddPopup(Of<B>(), nullptr);
	EXPECT_FALSE(a->IsActive());
	EXPECT_EQ(b->PreState(), a);
	EXPECT_EQ(a->NextState(), b);
	EXPECT_EQ(b->Parent(), home);

	auto script = std::make_shared<Engine::ScriptedInput>();
	// The first frame sees the press at 0.0 and closes B. The next 30 frames take in the press at
	// 0.25, which closes A, and the last 30 the one at 0.75, which finds no popup and is counted
	// by Home.
	script->Press(Engine::KeyCode::Escape, 0.0)
	    .Press(Engine::KeyCode::Escape, 0.25)
	    .Press(Engine::KeyCode::Escape, 0.75);
	Engine::Input::Instance().SetSource(script);
	Frames(1);
	EXPECT_EQ(home->CurPopup(), a);
	EXPECT_TRUE(a->IsActive());
	EXPECT_EQ(a->NextState(), nullptr);
	EXPECT_EQ(exits, (std::vector<std::string>{"B"}));
	Frames(30);
	EXPECT_TRUE(home->IsEmptyPopup());
	Frames(30);
	EXPECT_EQ(home->nothingToClose, 1);
	// Input is shared as well, so the script is taken out again.
	Engine::Input::Instance().SetSource(nullptr);
}

TEST_F(UIStateManagerTest, ALockedPopupStaysAndIsTold)
{
	const auto a = home->AddPopup(Of<A>(), nullptr);
	const auto b = As<B>(home->AddPopup(Of<B>(), nullptr));
	b->locked = true;
	// The refusal ends the request: it is not passed on to A, which stays covered.
	Back();
	EXPECT_EQ(home->CurPopup(), b);
	EXPECT_EQ(b->blocked, 1);
	EXPECT_FALSE(a->IsActive());
	UIStateManager::Send(EventName::ClearPopup);
	EXPECT_EQ(home->CurPopup(), b) << "clearing stops at a locked popup";
}

TEST_F(UIStateManagerTest, TheCloseLockHoldsUntilSetFalseOrTheScreenIsEnteredAgain)
{
	home->AddPopup(Of<A>(), nullptr);
	UIStateManager::Send(EventName::SetLockClosePopup, true);
	Back();
	EXPECT_FALSE(home->IsEmptyPopup());
	// An int 0 would convert to false in C++, but the handler looks at the type of the item, so
	// the lock stays on.
	UIStateManager::Send(EventName::SetLockClosePopup, 0);
	EXPECT_TRUE(home->IsLockClosePopup()) << "a first item that is not a bool is ignored";
	UIStateManager::Send(EventName::SetLockClosePopup, false);
	Back();
	EXPECT_TRUE(home->IsEmptyPopup());

	// The lock is still set when Home is left. Entering Home again resets it, with no event
	// needed.
	UIStateManager::Send(EventName::SetLockClosePopup, true);
	UIStateManager::Instance()->SetNextStateImmediately<Other>();
	UIStateManager::Instance()->SetNextStateImmediately<Home>();
	EXPECT_FALSE(home->IsLockClosePopup());
}

TEST_F(UIStateManagerTest, ACoveredHolderOpensNothingAndASinglePopupIsReopened)
{
	const auto a = home->AddPopup(Of<A>(), nullptr);
	home->AddPopup(Of<B>(), nullptr);
	// A is covered by B, so it may not open anything and returns null.
	EXPECT_EQ(a->AddPopup(Of<C>(), nullptr), nullptr);

	const auto b = As<B>(home->CurPopup());
	// The open B is handed back and told through SetOpen, so the chain still holds just A and B.
	EXPECT_EQ(home->AddSinglePopup(Of<B>(), nullptr), b);
	EXPECT_EQ(b->reopened, 1);
	EXPECT_EQ(home->PopupFSM()->CurrentStates().size(), 2u);
}

TEST_F(UIStateManagerTest, APopupWithPopupsOfItsOwnClosesItsTopOneFirst)
{
	const auto a = home->AddPopup(Of<A>(), nullptr);
	const auto child = a->AddPopup(Of<B>(), nullptr);
	// The flags combine: Popup says that one was closed, Child that it was in the chain of a
	// popup. A itself stays open.
	EXPECT_EQ(home->RemovePopup(true), RemoveType::Popup | RemoveType::Child);
	EXPECT_EQ(exits, (std::vector<std::string>{"B"}));
	EXPECT_EQ(home->CurPopup(), a);

	As<C>(a->AddPopup(Of<C>(), nullptr))->locked = true;
	// The clearing begins with the innermost popup. C is locked there, so the result is Block with
	// Child and A, its holder, stays as well.
	EXPECT_EQ(home->RemoveAllPopup(), RemoveType::Block | RemoveType::Child);
	EXPECT_EQ(home->CurPopup(), a);
}

TEST_F(UIStateManagerTest, InsertingBelowTheTopLinksThePopupUnderIt)
{
	const auto a = home->AddPopup(Of<A>(), nullptr);
	// Index 0 is the bottom of the chain. Both neighbours must be linked, as closing A later
	// uncovers B through that link.
	const auto b = home->InsertPopup(0, Of<B>(), nullptr);
	ASSERT_NE(b, nullptr);
	EXPECT_EQ(home->PopupFSM()->CurrentStates().front(), b);
	EXPECT_EQ(b->NextState(), a);
	EXPECT_EQ(a->PreState(), b);
	EXPECT_EQ(home->CurPopup(), a);
	EXPECT_FALSE(b->IsActive()) << "it starts covered";
	Back();
	EXPECT_EQ(home->CurPopup(), b);
	EXPECT_TRUE(b->IsActive());
}

TEST_F(UIStateManagerTest, InsertingIntoAnEmptyChainOrAtTheTopOpensOnTop)
{
	// An index beyond the end is accepted: in an empty chain the popup opens on top.
	const auto a = home->InsertPopup(5, Of<A>(), nullptr);
	EXPECT_EQ(home->CurPopup(), a) << "the back key can reach it";
	// With one popup open, index 1 is the place above it, so this acts like AddPopup and covers A.
	const auto b = home->InsertPopup(1, Of<B>(), nullptr);
	EXPECT_EQ(home->CurPopup(), b);
	EXPECT_EQ(b->PreState(), a);
	EXPECT_FALSE(a->IsActive());
	Back();
	Back();
	EXPECT_TRUE(home->IsEmptyPopup());
}

TEST_F(UIStateManagerTest, SetPopupReopensAnOpenClassOnTopClosingWhatIsAbove)
{
	const auto a = home->AddPopup(Of<A>(), nullptr);
	const auto b = home->AddPopup(Of<B>(), EventParam<>::Hold(1));
	home->AddPopup(Of<C>(), nullptr);
	// The request comes from C, the top of the chain A, B, C. C closes first, then B, and B is
	// opened again over A with the new parameters.
	const auto again = As<B>(home->CurPopup()->SetPopup(Of<B>(), EventParam<>::Hold(2)));
	ASSERT_NE(again, nullptr);
	EXPECT_EQ(again, b) << "the store hands back the same instance";
	EXPECT_EQ(exits, (std::vector<std::string>{"C", "B"}));
	EXPECT_EQ(home->CurPopup(), b);
	EXPECT_EQ(b->PreState(), a);
	EXPECT_EQ(IEventParamExtensions::Cast<int>(b->StateParams()).item1, 2);
}

TEST_F(UIStateManagerTest, ASetPopupInsideAPopupClosesWhatIsAboveThatPopup)
{
	const auto a = home->AddPopup(Of<A>(), nullptr);
	a->AddPopup(Of<B>(), nullptr);
	home->AddPopup(Of<C>(), nullptr);
	// B is open inside A while C covers A. C closes because it lies above A, then B closes and is
	// opened again in A's own chain, so the screen's top popup is A and not B.
	const auto reopened = home->CurPopup()->SetPopup(Of<B>(), nullptr);
	ASSERT_NE(reopened, nullptr);
	EXPECT_EQ(reopened->Parent(), a) << "opened again in the popup that held it";
	EXPECT_EQ(home->CurPopup(), a);
	EXPECT_EQ(exits, (std::vector<std::string>{"C", "B"}));
}

TEST_F(UIStateManagerTest, AScreenThatLeavesClosesEvenItsLockedPopups)
{
	home->AddPopup(Of<A>(), nullptr);
	const auto b = As<B>(home->AddPopup(Of<B>(), nullptr));
	b->locked = true;
	b->AddPopup(Of<C>(), nullptr);
	UIStateManager::Instance()->SetNextStateImmediately<Other>();
	// Only the set of exits is checked, one for each popup, and not their order.
	EXPECT_THAT(exits, testing::UnorderedElementsAre("A", "B", "C"));
	EXPECT_TRUE(home->PopupFSM()->CurrentStates().empty());
}

TEST_F(UIStateManagerTest, TheBackKeyIsForTheShownScreenNotThePendingOne)
{
	UIStateManager& manager = *UIStateManager::Instance();
	// Deferred, and no frame runs in this test, so Home is still the shown screen when the close
	// request comes.
	const auto other = manager.SetNextState<Other>();
	home->AddPopup(Of<A>(), nullptr);
	Back();
	EXPECT_TRUE(home->IsEmptyPopup());
	// Other has no popups, so it would have counted the request if the event had gone to the
	// pending screen.
	EXPECT_EQ(other->nothingToClose, 0);
}

// Adding one class twice gives two sub-states. A single removal by class takes both out inside the
// call, without waiting for a frame.
TEST_F(UIStateManagerTest, SubStatesLeaveAtOnceByClass)
{
	UIStateManager& manager = *UIStateManager::Instance();
	manager.AddSubStateImmediately<A>();
	manager.AddSubStateImmediately<A>();
	manager.RemoveSubStateImmediately<A>();
	EXPECT_EQ(exits, (std::vector<std::string>{"A", "A"}));
	EXPECT_FALSE(manager.IsState<A>());
}

TEST_F(UIStateManagerTest, AModelViewPopupShowsItsCanvasWhileUncovered)
{
	// The view has to be in the scene before the popup opens: the popup is handed no view and
	// finds it by itself.
	auto* canvas = Engine::Canvas::Create("BoardCanvas");
	auto* view = canvas->GetGameObject()->AddComponent<BoardView>();
	view->Canvas = canvas;
	const auto board = As<BoardPopup>(home->AddPopup(Of<BoardPopup>(), nullptr));
	ASSERT_NE(board, nullptr);
	EXPECT_EQ(board->View(), view);
	EXPECT_EQ(view->Model(), board->Model());
	EXPECT_TRUE(canvas->IsEnabled());
	home->AddPopup(Of<A>(), nullptr);
	EXPECT_FALSE(canvas->IsEnabled()) << "covered";
	Back();
	EXPECT_TRUE(canvas->IsEnabled());
	Back();
	EXPECT_FALSE(canvas->IsEnabled()) << "closed";
	// Closing lets go of the view, so View() is null until the popup is opened again.
	EXPECT_EQ(board->View(), nullptr);
	EXPECT_NE(board->Model(), nullptr) << "the model stays for the next visit";
}
