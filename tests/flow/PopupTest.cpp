/*
 * Tests the popup manager with two small popup classes that write each call they get into one
 * shared journal, so the order of calls across popups can be compared as a list. One class is
 * loaded from a template file in a temporary folder, the other is built in code. A popup takes a
 * pause and a listener while it is initialised and gives the pause back when released; the tests
 * follow both through opening, closing, clearing, routines that wait, and scene reloads. Each test
 * starts with an empty journal and a fresh scene.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/TempFolder.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "game/combat/scene/GamePause.h"
#include "game/flow/run/ChooseAbility.h"
#include "game/flow/run/EventManager.h"
#include "game/flow/ui/UIPopupManager.h"

namespace
{
/// What the test popups did, in order, across all of them.
std::vector<std::string> g_journal;

/// A popup as the game's are made: pauses in Initialize, hears ChooseAbility, and gives both
/// back in Release. Its template is a file; an empty label in its parameter makes it close
/// itself while initialising, as a popup with nothing to offer must.
class TestPopup : public BaseUIPopup
{
public:
	std::string label;
	// Noted inside Initialize, because by the time OpenPopup returns the popup is on the stack and
	// the difference can no longer be seen.
	bool stackedDuringInitialize = false;
	// Stays at -1 until Release has run, so it cannot be mistaken for an empty stack.
	int stackCountInRelease = -1;

	static void RegisterType()
	{
		// Makes the label settable from the "fields" of a template file under the type name
		// TestPopup.
		Engine::TypeRegistry::Instance().Register<TestPopup>().Field("label", &TestPopup::label);
	}

	void SetParam(std::any param) override
	{
		// Writes the label before the parameter is passed on: "param file" in the journal shows
		// that the template's fields were already filled in.
		g_journal.push_back("param " + label);
		BaseUIPopup::SetParam(std::move(param));
	}
	void Initialize() override
	{
		// Gives null when the popup was opened without a parameter, so the pointer is checked
		// before each use.
		const std::string* text = ParamAs<std::string>();
		g_journal.push_back("initialize " + label + " with " + (text ? *text : "nothing"));
		stackedDuringInitialize = UIPopupManager::Instance()->Current() == this;
		PauseGame();
		EventManager::AddListener(this, &TestPopup::OnChoose);
		// Only a parameter that is present and empty closes the popup; no parameter at all leaves
		// it open. The close runs while Initialize is still on the call stack, so it reaches a
		// popup that is not stacked yet.
		if (text && text->empty())
			UIPopupManager::Instance()->ClosePopup<TestPopup>();
	}
	void Release() override
	{
		g_journal.push_back("release " + label + " " + Param<std::string>());
		// Read during the release itself, to show that the manager takes the popup off its stack
		// first.
		stackCountInRelease = UIPopupManager::Instance()->stack.Count();
		ResumeGame();
		EventManager::RemoveListener(this, &TestPopup::OnChoose);
	}
	void OnChoose(const ChooseAbility& message)
	{
		g_journal.push_back("chose " + std::to_string(message.selectedIndex) + " in " + Param<std::string>());
	}

private:
	// A copy of the parameter, or a default-made value if there is none, so that the journal lines
	// need no null check.
	template <typename V> V Param() const
	{
		const V* value = ParamAs<V>();
		return value ? *value : V{};
	}
};

/// Another class of popup, built in code under its template path; it pauses as well and
/// leaves its handler for the bus to drop when it goes.
class OtherPopup : public BaseUIPopup
{
public:
	static void RegisterTemplate()
	{
		// Registered under the path that the manager looks up for a class of this name, so
		// OpenPopup finds it without a file on disk.
		Engine::Templates::RegisterBuilder("Prefab/UI/OtherPopup",
		                                   [](Engine::Transform* parent)
		                                   {
			                                   Engine::GameObject* root =
			                                       Engine::GameObject::Create("OtherPopup", parent);
			                                   Engine::GameObject::Create("Panel", root->GetTransform());
			                                   root->AddComponent<OtherPopup>();
			                                   return root;
		                                   });
	}
	void Initialize() override
	{
		g_journal.push_back("initialize other");
		PauseGame();
		EventManager::AddListener(this, &OtherPopup::OnChoose);
	}
	void Release() override
	{
		g_journal.push_back("release other");
		ResumeGame();
	}
	void OnChoose(const ChooseAbility&) { g_journal.push_back("other chose"); }
};

/// A plain component: a routine's owner, doing what it is told in its update.
class Host : public Engine::Component
{
public:
	std::function<void()> onUpdate;

protected:
	void Update() override
	{
		// An unset std::function throws when called, so a host without a job does nothing.
		if (onUpdate)
			onUpdate();
	}
};

class PopupTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Engine::Runtime::Instance().Reset();
		EventManager::Clear();
		g_journal.clear();
		TestPopup::RegisterType();
		OtherPopup::RegisterTemplate();
		// The template carries an odd position and scale on purpose: only then does a popup at
		// zero and one prove that the manager resets both.
		folder.Write("Prefab/UI/TestPopup.json", R"({
			"name": "TestPopup",
			"transform": {"position": [5, 6, 0], "scale": [2, 2, 2]},
			"components": [{"type": "TestPopup", "fields": {"label": "file"}}],
			"children": [{"name": "Card"}]
		})");
		// A readable template that has no popup component, for the case where the file is found
		// but cannot be used.
		folder.Write("Prefab/UI/NoPopupHere.json", R"({"name": "NoPopupHere", "children": [{"name": "Card"}]})");
		Engine::Resources::SetRoot(folder.Path());
		// The scene builds nothing, so what the tests find in it they have made themselves.
		Engine::SceneManager::Register("PopupTestScene", [] {});
		ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("PopupTestScene"));
		manager = Engine::GameObject::Create("UIPopupManager")->AddComponent<UIPopupManager>();
		// Away from the origin, so that a popup placed in world space could not pass for one at
		// local zero.
		manager->GetTransform()->SetPosition({100.0f, 0.0f, 0.0f});
	}
	void TearDown() override
	{
		// The objects go first, while the test's resource folder is still set; then the root is
		// turned back to the project's own resources, since the temporary one goes with the
		// fixture.
		Engine::Application::Instance().Shutdown();
		Engine::Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
		EventManager::Clear();
	}

	static void Frames(int count)
	{
		for (int i = 0; i < count; ++i)
			Engine::Application::Instance().RunFrame(Engine::Application::kHeadlessFrameTime);
	}
	// Wraps a std::string explicitly, the exact type that the popup asks for with ParamAs.
	TestPopup* OpenTest(const std::string& param) { return manager->OpenPopup<TestPopup>(std::any(param)); }
	static ChooseAbility Choice(int index)
	{
		ChooseAbility message;
		message.selectedIndex = index;
		return message;
	}

	TempFolder folder;
	UIPopupManager* manager = nullptr;
};

TEST_F(PopupTest, APopupIsClonedUnderTheManagerGivenItsParameterThenInitialisedThenStacked)
{
	EXPECT_EQ(UIPopupManager::GetPopupName<TestPopup>(), "TestPopup");
	TestPopup* popup = OpenTest("cards");
	ASSERT_NE(popup, nullptr);
	EXPECT_EQ(g_journal, (std::vector<std::string>{"param file", "initialize file with cards"}))
	    << "the template's fields are set before the parameter, and the parameter before Initialize";
	EXPECT_FALSE(popup->stackedDuringInitialize);
	EXPECT_EQ(manager->Current(), popup);
	EXPECT_EQ(popup->GetTransform()->GetParent(), manager->GetTransform());
	// The file says (5, 6, 0) with a scale of 2, so both values were replaced after cloning.
	EXPECT_EQ(popup->GetTransform()->GetLocalPosition(), Engine::Vector3::Zero());
	EXPECT_EQ(popup->GetTransform()->GetLocalScale(), Engine::Vector3::One());
	EXPECT_NE(popup->GetTransform()->Find("Card"), nullptr);

	OtherPopup* other = manager->OpenPopup<OtherPopup>();
	ASSERT_NE(other, nullptr);
	EXPECT_FALSE(other->Param().has_value());
	EXPECT_EQ(other->ParamAs<std::string>(), nullptr);
	EXPECT_EQ(manager->Current(), other);

	// Gives the template's name separately from the class; a std::string passed as the second
	// argument is the parameter.
	TestPopup* named = manager->OpenPopup<TestPopup>("TestPopup", std::string("by name"));
	ASSERT_NE(named, nullptr);
	EXPECT_EQ(*named->ParamAs<std::string>(), "by name");
	EXPECT_EQ(manager->stack.Count(), 3);
}

TEST_F(PopupTest, ClosingReleasesOffTheStackThenDestroysAtTheEndOfTheFrame)
{
	TestPopup* lower = OpenTest("lower");
	OtherPopup* other = manager->OpenPopup<OtherPopup>();
	TestPopup* upper = OpenTest("upper");
	// The references turn false once their object is gone, so they can be asked after the frame,
	// when the plain pointers must no longer be used.
	Engine::Ref<TestPopup> lowerRef(lower), upperRef(upper);
	Engine::Ref<OtherPopup> otherRef(other);
	g_journal.clear();

	manager->ClosePopup<TestPopup>();
	EXPECT_EQ(g_journal, (std::vector<std::string>{"release file upper"})) << "the top-most of the class";
	// Three popups were open, so a count of 2 means this one had already been removed.
	EXPECT_EQ(upper->stackCountInRelease, 2) << "off the stack before Release runs";
	// The object still exists here and may be read; it is only marked, and goes when the next
	// frame ends.
	EXPECT_TRUE(upper->IsDestroying());
	EXPECT_EQ(manager->Current(), other);
	Frames(1);
	EXPECT_FALSE(upperRef);

	manager->ClosePopup<TestPopup>();
	EXPECT_EQ(g_journal.back(), "release file lower") << "a lower popup goes and leaves the top in place";
	EXPECT_EQ(manager->Current(), other);
	// Asking for a class that has no open popup must change nothing, which the unchanged journal
	// size shows.
	manager->ClosePopup<TestPopup>(); // none left of the class
	EXPECT_EQ(g_journal.size(), 2u);

	manager->ClosePopup();
	EXPECT_EQ(g_journal.back(), "release other");
	manager->ClosePopup(); // the stack is empty
	EXPECT_EQ(g_journal.size(), 3u);
	Frames(1);
	EXPECT_FALSE(lowerRef);
	EXPECT_FALSE(otherRef);
	EXPECT_EQ(manager->GetTransform()->GetChildCount(), 0);
}

TEST_F(PopupTest, ClearClosesFromTheTopDown)
{
	OpenTest("a");
	manager->OpenPopup<OtherPopup>();
	OpenTest("b");
	g_journal.clear();
	manager->ClearPopup();
	EXPECT_EQ(g_journal, (std::vector<std::string>{"release file b", "release other", "release file a"}));
	EXPECT_EQ(manager->Current(), nullptr);
	// Both classes pause the game, so normal speed means that every one of the three pauses was
	// given back.
	EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(PopupTest, ARoutineWaitingForAPopupGoesOnTheFrameAfterItsClose)
{
	TestPopup* popup = OpenTest("wait");
	auto* waiter = Engine::GameObject::Create("LevelUp")->AddComponent<Host>();
	int64_t resumedAt = -1;
	// The routine gets its popup and result as parameters and captures nothing: a coroutine keeps
	// its parameters in its own frame, while captures would live in the lambda object.
	const auto wait = [](BaseUIPopup* target, int64_t& frame) -> Engine::Routine
	{
		co_await target->WaitForCloseOperation();
		frame = Engine::Time::FrameCount();
	};
	waiter->StartCoroutine(wait(popup, resumedAt));
	Frames(2);
	EXPECT_EQ(resumedAt, -1);

	int64_t closedAt = -1;
	// Closes the popup from within an update, so the close falls in the middle of a frame whose
	// number is known.
	waiter->onUpdate = [&]
	{
		closedAt = Engine::Time::FrameCount();
		manager->ClosePopup<TestPopup>();
		// Once is enough; without this the next frame would close again and move closedAt on.
		waiter->onUpdate = nullptr;
	};
	Frames(1);
	EXPECT_EQ(resumedAt, -1) << "still waiting through the frame of the close";
	Frames(1);
	EXPECT_EQ(resumedAt, closedAt + 1) << "the first frame after the one it was closed in";
}

TEST_F(PopupTest, TheGameStaysPausedUntilTheLastPauseIsGivenBack)
{
	OpenTest("first");
	manager->OpenPopup<OtherPopup>();
	EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
	// Each popup holds a pause of its own. The time scale alone could not show this, as it is 0
	// with one pause or with two.
	EXPECT_EQ(GamePause::HeldCount(), 2);

	manager->ClosePopup<TestPopup>();
	EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "the other popup still wants the pause";

	// A rebirth pauses from a routine of its unit; it ends (here: is stopped) under the popup.
	auto* unit = Engine::GameObject::Create("Hero")->AddComponent<Host>();
	const auto rebirth = []() -> Engine::Routine
	{
		// The pause lives in the coroutine's frame, so destroying the routine at its wait also
		// destroys the pause, which then gives itself back.
		GamePause pause;
		pause.Take();
		// Waits in real seconds, as scaled time stands still while the game is paused.
		co_await Engine::WaitRealSeconds(10.0);
	};
	unit->StartCoroutine(rebirth());
	// One pause from the remaining popup and one from the routine.
	EXPECT_EQ(GamePause::HeldCount(), 2);
	// Destroying the unit takes effect at the end of the frame, which is why a frame runs before
	// the count is checked.
	Engine::GameObject::Destroy(unit->GetGameObject());
	Frames(1);
	EXPECT_EQ(GamePause::HeldCount(), 1) << "a stopped routine gives its pause back";
	EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);

	manager->ClosePopup();
	EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
	EXPECT_EQ(GamePause::HeldCount(), 0);
}

TEST_F(PopupTest, APopupWithNothingToShowClosesItselfWhileInitialising)
{
	TestPopup* lower = OpenTest("lower");
	g_journal.clear();
	TestPopup* empty = OpenTest("");
	ASSERT_NE(empty, nullptr);
	EXPECT_EQ(g_journal, (std::vector<std::string>{"param file", "initialize file with ", "release file "}));
	// The pointer that OpenPopup returned can still be used, because destruction waits for the end
	// of the frame. A caller thus gets a popup that is already closing and has to cope with it.
	EXPECT_TRUE(empty->IsDestroying());
	EXPECT_EQ(manager->Current(), lower) << "never stacked, and the lower popup of its class stays";
	// The one pause left is that of the lower popup; the closed one took its own and gave it back.
	EXPECT_EQ(GamePause::HeldCount(), 1);

	auto* waiter = Engine::GameObject::Create("LevelUp")->AddComponent<Host>();
	bool resumed = false;
	const auto wait = [](BaseUIPopup* target, bool& done) -> Engine::Routine
	{
		co_await target->WaitForCloseOperation();
		done = true;
	};
	// The wait begins after the close has already happened, so it must see that state and not
	// depend on a signal still to come.
	waiter->StartCoroutine(wait(empty, resumed));
	Frames(2);
	EXPECT_TRUE(resumed) << "the level-up waiting for it goes on";
}

TEST_F(PopupTest, ASceneReloadDropsThePopupsWithTheirPausesAndHandlers)
{
	OpenTest("stale");
	manager->OpenPopup<OtherPopup>();
	// Shows that the handlers are reached before the reload; otherwise the silence afterwards
	// would prove nothing.
	EventManager::Broadcast(Choice(0));
	EXPECT_EQ(g_journal.back(), "other chose");
	g_journal.clear();

	ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("PopupTestScene"));
	// Release is not called, so the pauses and handlers must come back by another way than the
	// popups' own clean-up.
	EXPECT_TRUE(g_journal.empty()) << "a reload does not release the popups";
	EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
	EXPECT_EQ(GamePause::HeldCount(), 0);
	// A handler left behind would be called on a destroyed popup here; both the journal and the
	// listener count must stay empty.
	EventManager::Broadcast(Choice(1));
	EXPECT_TRUE(g_journal.empty());
	EXPECT_EQ(EventManager::ListenerCount<ChooseAbility>(), 0);
}

TEST_F(PopupTest, ATemplateThatIsMissingOrHoldsNoSuchPopupOpensNothing)
{
	Engine::LogCapture log;
	EXPECT_EQ(manager->OpenPopup<TestPopup>("Nowhere", {}), nullptr);
	// The missing path must be named in the log, as the caller itself only gets null.
	EXPECT_TRUE(log.Contains("Prefab/UI/Nowhere"));
	EXPECT_EQ(manager->OpenPopup<TestPopup>("NoPopupHere", {}), nullptr);
	EXPECT_TRUE(log.Contains("Prefab/UI/NoPopupHere"));
	// A clone made before the popup was found missing would go at the end of a frame, so one runs
	// before the children are counted.
	Frames(1);
	EXPECT_EQ(manager->GetTransform()->GetChildCount(), 0);
	EXPECT_EQ(manager->Current(), nullptr);
	EXPECT_TRUE(g_journal.empty());
	EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}
} // namespace
