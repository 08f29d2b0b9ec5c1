/*
 * Drives the game and UI state managers and checks which states hear a message, in what order, and
 * when queued changes take effect. The probe states append to one shared list, so a test can
 * compare the whole order of delivery with a single vector. Asking a manager for its instance
 * creates it, so tests that expect none must ask IsValid() first. The scene tests take the marker
 * object made by the "Demo" loader as proof that the engine really switched.
 */
#include <memory>
#include <string>
#include <vector>

#include "Korvo/Events/EventMessageManager.h"
#include "Korvo/Events/IEventParamExtensions.h"
#include "Korvo/States/EventStateManager.h"
#include "Korvo/States/GameStateManager.h"
#include "Korvo/States/SceneLoadState.h"
#include "Korvo/UI/UIStateManager.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

using namespace Korvo;

namespace GameStateTest
{
// Shared by all probe states and emptied in SetUp. A test that compares two deliveries has to
// clear it in between.
inline std::vector<std::string> heard;

/// "<who>:<message>[:<item count>]" for every message it hears.
inline void Hear(const std::string& who, const EventMessage& msg)
{
	// Two items sent as "Pair" and heard by Phase give "phase:Pair:2". With null parameters the
	// count and its colon are left out, as in "phase:Spawn".
	heard.push_back(who + ":" + msg.Msg() + (msg.InParams() ? ":" + std::to_string(msg.InParams()->Length()) : ""));
}

class Phase : public BaseGameState
{
public:
	void OnEvent(EventMessage& msg) override
	{
		Hear("phase", msg);
		if (msg.Msg() == "Ask")
			msg.Response(EventParam<>::Hold(42));
	}
};
class Late : public BaseGameSubState<>
{
public:
	void OnEvent(EventMessage& msg) override { Hear("late", msg); }
};
class Side : public BaseGameSubState<>
{
public:
	// Holds the parameter object itself, null included, so a test can still compare its identity
	// after the message has gone back to the pool.
	EventParamPtr lastParams;
	void OnEvent(EventMessage& msg) override
	{
		Hear("side", msg);
		lastParams = msg.InParams();
		// Adds a state while the manager is still delivering, so the set of sub-states grows under
		// the running delivery.
		if (msg.Msg() == "Spawn")
			Owner()->AddSubStateImmediately<Late>();
	}
};
class Screen : public BaseUIState
{
public:
	void OnEvent(EventMessage& msg) override
	{
		Hear("screen", msg);
		BaseUIState::OnEvent(msg);
	}
};
} // namespace GameStateTest

using namespace GameStateTest;

namespace
{
class GameStateManagerTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		heard.clear();
		// "Start" is the scene loaded here, so a "DemoMarker" found later can only come from a
		// load of "Demo".
		Engine::SceneManager::Register("Start", [] {});
		Engine::SceneManager::Register("Demo", [] { Engine::GameObject::Create("DemoMarker"); });
		Engine::SceneManager::LoadSceneNow("Start");
	}
	void TearDown() override
	{
		EngineTest::TearDown();
		// The exact pool counts of 0 and 1 asserted in these tests hold only if no test leaves
		// pooled messages to the next.
		EventMessageManager::Instance()->Clear();
	}
	static GameStateManager& Manager() { return *GameStateManager::Instance(); }
};
} // namespace

TEST_F(GameStateManagerTest, IsMadeOnFirstUseAndSurvivesSceneLoads)
{
	EXPECT_FALSE(GameStateManager::IsValid());
	GameStateManager& manager = Manager();
	EXPECT_EQ(manager.GetGameObject()->GetName(), "Singleton of Korvo.GameStateManager");
	ASSERT_NE(manager.MainFSM(), nullptr);
	EXPECT_FALSE(manager.MainFSM()->UsedRollback());
	Engine::SceneManager::LoadSceneNow("Demo");
	EXPECT_EQ(GameStateManager::Instance(), &manager);
}

TEST_F(GameStateManagerTest, SendsToMissingManagersMakeNoMessage)
{
	EventStateManager::Send("Hello", 1, 2);
	EXPECT_FALSE(GameStateManager::IsValid()) << "a send never creates a manager";
	EXPECT_FALSE(UIStateManager::IsValid());
	EXPECT_FALSE(EventMessageManager::IsValid()) << "no message was made";
	EXPECT_EQ(GameStateManager::SendEventMessageDontRemove("Hello", nullptr), nullptr);
}

// Two items reach both managers, while three reach the UI manager alone, although Phase is still
// the current main state.
TEST_F(GameStateManagerTest, TheTwoManagersEachHearOneMessageTheGameManagerFirst)
{
	Manager().SetNextStateImmediately<Phase>();
	UIStateManager::Instance()->SetNextStateImmediately<Screen>();
	EventStateManager::Send("Pair", 1, true);
	EXPECT_EQ(heard, (std::vector<std::string>{"phase:Pair:2", "screen:Pair:2"}));

	heard.clear();
	EventStateManager::Send("Three", 1, 2, 3);
	EXPECT_EQ(heard, (std::vector<std::string>{"screen:Three:3"})) << "the three-item form is for screens only";
	// Had both "Pair" messages been out at once, the pool would now hold two. One means the same
	// object served both managers and then "Three".
	EXPECT_EQ(EventMessageManager::Instance()->PooledCount(), 1)
	    << "each manager returned its message before the next took one";
}

TEST_F(GameStateManagerTest, ASingleItemIsWrappedUnlessItIsAParameterObjectOrNull)
{
	const auto side = Manager().AddSubStateImmediately<Side>();
	const EventParamPtr pair = EventParam<>::Hold(std::string("a"), std::string("b"));
	GameStateManager::Send("One", pair);
	EXPECT_EQ(side->lastParams, pair) << "passed on, not nested in a one-item tuple";
	// A null pointer counts as no parameters even when its class is not a parameter type, so the
	// state sees null and not a tuple holding null.
	GameStateManager::Send("One", std::shared_ptr<Side>());
	EXPECT_EQ(side->lastParams, nullptr);
	GameStateManager::Send("One", 5);
	EXPECT_TRUE(IEventParamExtensions::IsType<int>(side->lastParams));
}

// Phase hears the message first, then Side, whose handler adds Late, and then Late within the same
// send. Delivery that fixed its list of receivers beforehand would miss Late.
TEST_F(GameStateManagerTest, MainStateFirstThenSubStatesAndOnesAddedDuringDeliveryHearItToo)
{
	Manager().SetNextStateImmediately<Phase>();
	Manager().AddSubStateImmediately<Side>();
	GameStateManager::Send("Spawn");
	EXPECT_EQ(heard, (std::vector<std::string>{"phase:Spawn", "side:Spawn", "late:Spawn"}));
	EXPECT_TRUE(Manager().IsState<Late>());
}

TEST_F(GameStateManagerTest, AKeptMessageCarriesTheAnswerBackToTheSender)
{
	Manager().SetNextStateImmediately<Phase>();
	// The caller owns the returned message until Remove() is called. Phase answers with 42, which
	// is read back as the first item of OutParams(), and the pool stays empty meanwhile.
	const auto msg = GameStateManager::SendEventMessageDontRemove("Ask", nullptr);
	ASSERT_NE(msg, nullptr);
	EXPECT_EQ(IEventParamExtensions::Cast<int>(msg->OutParams()).item1, 42);
	EXPECT_EQ(EventMessageManager::Instance()->PooledCount(), 0);
	msg->Remove();
	EXPECT_EQ(EventMessageManager::Instance()->PooledCount(), 1);
}

// The two queries differ for queued changes: GetSubState() already finds a state waiting to enter,
// while IsState() turns true only after the frame. A queued removal hides the state from
// GetSubState() at once.
TEST_F(GameStateManagerTest, SubStatesComeAndGoAtTheNextUpdateOrAtOnce)
{
	const auto side = Manager().AddSubState<Side>();
	EXPECT_EQ(Manager().GetSubState<Side>(), side) << "a pending sub-state is found";
	EXPECT_FALSE(Manager().IsState<Side>());
	Frames(1);
	EXPECT_TRUE(Manager().IsState<Side>());
	Manager().RemoveSubState<Side>();
	EXPECT_EQ(Manager().GetSubState<Side>(), nullptr) << "queued to leave";
	Frames(1);
	EXPECT_FALSE(Manager().IsState<Side>());
	Manager().AddSubStateImmediately<Side>();
	Manager().RemoveSubStateImmediately<Side>();
	EXPECT_FALSE(Manager().IsState<Side>());
}

// Neither the queued nor the immediate removal may leave the manager without a main state. The
// frame gives a queued removal its chance to act, and the owner is checked so that the state is
// not left half detached.
TEST_F(GameStateManagerTest, RemovingTheMainStateChangesNothing)
{
	const auto phase = Manager().SetNextStateImmediately<Phase>();
	phase->Remove();
	phase->RemoveStateImmediately();
	Frames(1);
	EXPECT_EQ(Manager().GetCurrentState(), phase);
	EXPECT_EQ(phase->Owner(), &Manager());
}

TEST_F(GameStateManagerTest, AnImmediateSceneLoadCompletesAfterTheClearWaitWithoutRelease)
{
	// The second item, false, turns asynchronous loading off. When it is left out, as in the next
	// test, the load is asynchronous.
	const auto loader = Manager().AddSubState<SceneLoadState>(EventParam<>::Hold(std::string("Demo"), false));
	ASSERT_NE(loader, nullptr);
	EXPECT_FALSE(loader->IsAsyncLoad());
	Frames(1);
	EXPECT_FALSE(loader->IsCompleted()) << "the clear wait comes first";
	// Bounded to 20 frames, so a loader that never completes fails the test and does not hang it.
	for (int i = 0; i < 20 && !loader->IsCompleted(); ++i)
		Frames(1);
	EXPECT_TRUE(loader->IsCompleted());
	EXPECT_TRUE(loader->IsActiveScene());
	EXPECT_EQ(loader->AsyncState(), nullptr);
	Frames(1);
	EXPECT_NE(Engine::GameObject::Find("DemoMarker"), nullptr);
}

TEST_F(GameStateManagerTest, AnAsynchronousLoadWaitsForReleaseThenForTheEngine)
{
	// With scaled time standing still, the wait before the load must not depend on it, or IsLoad()
	// would stay false through all 30 frames.
	Engine::Time::SetTimeScale(0.0f);
	const auto loader = Manager().AddSubState<SceneLoadState>(EventParam<>::Hold(std::string("Demo")));
	EXPECT_TRUE(loader->IsAsyncLoad());
	for (int i = 0; i < 30 && !loader->IsLoad(); ++i)
		Frames(1);
	ASSERT_TRUE(loader->IsLoad()) << "a paused game still loads";
	Frames(3);
	EXPECT_FALSE(loader->IsActiveScene()) << "held until released";
	EXPECT_EQ(Engine::GameObject::Find("DemoMarker"), nullptr);

	// The release makes IsActiveScene() true at once, but the scene's objects are only there when
	// IsCompleted() is true, so code that needs them must wait for the latter.
	loader->SetAfterLoading();
	EXPECT_TRUE(loader->IsActiveScene());
	EXPECT_FALSE(loader->IsCompleted()) << "the engine has not switched yet";
	for (int i = 0; i < 5 && !loader->IsCompleted(); ++i)
		Frames(1);
	EXPECT_TRUE(loader->IsCompleted());
	EXPECT_NE(Engine::GameObject::Find("DemoMarker"), nullptr);

	Manager().RemoveSubStateImmediately(loader);
	EXPECT_FALSE(loader->IsCompleted()) << "leaving resets it for the next visit";
	EXPECT_EQ(loader->AsyncState(), nullptr);
	Engine::Time::SetTimeScale(1.0f);
}

// Covers a loader removed while still queued and one that was entered and then left during its
// wait. Thirty frames exceed the 20 allowed for an immediate load above, so a load that slipped
// through would show its marker.
TEST_F(GameStateManagerTest, ALoaderDroppedBeforeItRanLoadsNothing)
{
	const auto loader = Manager().AddSubState<SceneLoadState>(EventParam<>::Hold(std::string("Demo"), false));
	Manager().RemoveSubState(loader);
	Frames(30);
	EXPECT_EQ(Engine::GameObject::Find("DemoMarker"), nullptr);

	const auto again = Manager().AddSubStateImmediately<SceneLoadState>(EventParam<>::Hold(std::string("Demo"), false));
	Manager().RemoveSubStateImmediately(again);
	Frames(30);
	EXPECT_EQ(Engine::GameObject::Find("DemoMarker"), nullptr) << "left during the clear wait, it stops";
}

// Failure is an end state of its own: IsCompleted() stays false, so a caller that polls it alone
// would never learn that the scene does not exist.
TEST_F(GameStateManagerTest, AnUnknownSceneIsReportedInsteadOfWaitingForEver)
{
	Engine::LogCapture log;
	const auto loader = Manager().AddSubState<SceneLoadState>(EventParam<>::Hold(std::string("Nowhere")));
	Frames(30);
	EXPECT_TRUE(loader->IsFailed());
	EXPECT_FALSE(loader->IsCompleted());
	EXPECT_TRUE(log.Contains("Nowhere"));
}
