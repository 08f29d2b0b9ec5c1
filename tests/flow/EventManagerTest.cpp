/*
 * Checks the static EventManager, which passes a message to the handlers registered for exactly
 * its class, and the room start callbacks of GameEvents. Listener components write what they hear
 * into one list owned by the fixture, so a test registers them, broadcasts and compares the list.
 * Registrations are static and outlive a test, while listeners live on game objects, so the
 * fixture empties the bus before and after each test. The later cases cover changes during a
 * broadcast and owners that disappear without unregistering.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "game/flow/run/ChooseAbility.h"
#include "game/flow/run/EventManager.h"
#include "game/flow/run/GameEvents.h"
#include "game/flow/run/GameResult.h"
#include "game/flow/run/GetExp.h"
#include "game/flow/run/Upgrade.h"

namespace
{
/// A message of a class below ChooseAbility, which ChooseAbility's handlers must not hear.
class SpecialChoice : public ChooseAbility
{
};

/// Writes what it hears into a shared list, and can change the bus from inside a handler.
class Listener : public Engine::Component
{
public:
	// Points at the fixture's list. Make sets it, and it must be set before any broadcast because
	// the handlers do not test for null.
	std::vector<std::string>* heard = nullptr;
	std::string name;
	// If set, OnChoose unregisters this listener's OnChoose, which may be the very handler now
	// running.
	Listener* removeOnHear = nullptr;
	Listener* addOnHear = nullptr;

	void OnChoose(const ChooseAbility& message)
	{
		// Recorded before the chain is changed, so a listener that removes itself still appears in
		// the broadcast in which it does so.
		heard->push_back(name + ":" + std::to_string(message.selectedIndex) + "/" +
		                 std::to_string(message.selecableCount));
		if (removeOnHear)
			EventManager::RemoveListener(removeOnHear, &Listener::OnChoose);
		if (addOnHear)
			EventManager::AddListener(addOnHear, &Listener::OnChoose);
	}
	// A second handler for the same message class, to show that one owner may hold several.
	void OnChooseAgain(const ChooseAbility&) { heard->push_back(name + ":again"); }
	void OnUpgrade(const Upgrade& message) { heard->push_back(name + (message.TableData ? ":row" : ":short")); }
	void OnResult(const GameResult& message)
	{
		heard->push_back(name + ":" + std::to_string(message.kills) + "@" + message.lastRoomId);
	}
	void OnExp(const GetExp& message) { heard->push_back(name + ":+" + std::to_string(message.amount)); }

protected:
	// Listeners act only when a message arrives, so they ask for no frame updates.
	bool WantsUpdates() const override { return false; }
};

class EventManagerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Engine::Runtime::Instance().Reset();
		EventManager::Clear();
	}
	void TearDown() override
	{
		// The bus is emptied while the listeners still exist, and only then does Shutdown end the
		// application.
		EventManager::Clear();
		Engine::Application::Instance().Shutdown();
	}

	// The game object owns the listener, so a test never deletes the pointer it gets, and must not
	// use it once the object is torn down.
	Listener* Make(const std::string& name)
	{
		auto* listener = Engine::GameObject::Create(name)->AddComponent<Listener>();
		listener->heard = &heard;
		listener->name = name;
		return listener;
	}
	static ChooseAbility Choice(int index, int count)
	{
		ChooseAbility message;
		message.selectedIndex = index;
		message.selecableCount = count;
		return message;
	}
	// Runs whole application frames. Destroyed objects are torn down in a frame, so a test that
	// needs them really gone calls this.
	static void Frames(int count)
	{
		for (int i = 0; i < count; ++i)
			Engine::Application::Instance().RunFrame(Engine::Application::kHeadlessFrameTime);
	}

	std::vector<std::string> heard;
};

TEST_F(EventManagerTest, AHandlerIsRegisteredOnceAndOneRemovalEndsIt)
{
	Listener* a = Make("a");
	EventManager::AddListener(a, &Listener::OnChoose);
	// The same owner and function again must add nothing. A second entry would give a count of 2
	// and "a:1/3" twice, and one removal would leave a handler behind.
	EventManager::AddListener(a, &Listener::OnChoose);
	EXPECT_EQ(EventManager::ListenerCount<ChooseAbility>(), 1);
	EventManager::Broadcast(Choice(1, 3));
	EXPECT_EQ(heard, (std::vector<std::string>{"a:1/3"}));

	EventManager::RemoveListener(a, &Listener::OnChoose);
	EXPECT_EQ(EventManager::ListenerCount<ChooseAbility>(), 0);
	EventManager::Broadcast(Choice(2, 3));
	EXPECT_EQ(heard.size(), 1u);
	EventManager::RemoveListener(a, &Listener::OnChoose); // not registered: nothing happens
}

TEST_F(EventManagerTest, OwnerAndFunctionTogetherMakeAHandler)
{
	Listener* a = Make("a");
	Listener* b = Make("b");
	EventManager::AddListener(a, &Listener::OnChoose);
	EventManager::AddListener(b, &Listener::OnChoose);
	EventManager::AddListener(a, &Listener::OnChooseAgain);
	EventManager::Broadcast(Choice(0, 2));
	EXPECT_EQ(heard, (std::vector<std::string>{"a:0/2", "b:0/2", "a:again"})) << "in the order registered";

	heard.clear();
	// Takes away only the pair of a and OnChoose: b's OnChoose and a's OnChooseAgain both stay, in
	// their old order.
	EventManager::RemoveListener(a, &Listener::OnChoose);
	EventManager::Broadcast(Choice(0, 2));
	EXPECT_EQ(heard, (std::vector<std::string>{"b:0/2", "a:again"}));
}

TEST_F(EventManagerTest, OnlyHandlersOfTheMessagesOwnClassHearIt)
{
	Listener* a = Make("a");
	EventManager::AddListener(a, &Listener::OnChoose);
	EventManager::AddListener(a, &Listener::OnUpgrade);

	SpecialChoice special;
	EventManager::Broadcast(special);
	EXPECT_TRUE(heard.empty()) << "a class below ChooseAbility does not reach ChooseAbility's handlers";

	// A default Upgrade has no TableData, so the handler writes "short". The ChooseAbility handler
	// of the same owner stays silent.
	EventManager::Broadcast(Upgrade{});
	EXPECT_EQ(heard, (std::vector<std::string>{"a:short"}));
	EventManager::RemoveListener(a, &Listener::OnUpgrade);
	EXPECT_EQ(EventManager::ListenerCount<Upgrade>(), 0);
	EXPECT_EQ(EventManager::ListenerCount<ChooseAbility>(), 1);
}

TEST_F(EventManagerTest, HandlersMayChangeTheChainWhileABroadcastRuns)
{
	// One change made from inside a handler. "first" is what the broadcast that makes the change
	// must deliver, "second" what the next one must.
	struct Case
	{
		const char* what;
		int remover; // which listener removes, -1 none
		int removed; // whom it removes
		int adder;   // which listener adds, -1 none
		std::vector<std::string> first, second;
	};
	// A removal counts at once: when l0 removes l2, l2 is already missing from the first
	// broadcast. An addition waits: l3, added by l0, is heard only in the second. Removing an
	// earlier or the current handler must not make the walk skip l2.
	const Case cases[] = {
	    {"removes itself", 1, 1, -1, {"l0:0/1", "l1:0/1", "l2:0/1"}, {"l0:0/1", "l2:0/1"}},
	    {"removes the first", 1, 0, -1, {"l0:0/1", "l1:0/1", "l2:0/1"}, {"l1:0/1", "l2:0/1"}},
	    {"removes a later one", 0, 2, -1, {"l0:0/1", "l1:0/1"}, {"l0:0/1", "l1:0/1"}},
	    {"adds another", -1, -1, 0, {"l0:0/1", "l1:0/1", "l2:0/1"}, {"l0:0/1", "l1:0/1", "l2:0/1", "l3:0/1"}},
	};
	for (const Case& test : cases)
	{
		SCOPED_TRACE(test.what);
		// Listeners of the previous case are still alive and write into the same list, so their
		// handlers have to go first.
		EventManager::Clear();
		std::vector<Listener*> listeners;
		// Four listeners are made but only l0 to l2 are registered. l3 is the spare one for the
		// case that adds.
		for (int i = 0; i < 4; ++i)
			listeners.push_back(Make("l" + std::to_string(i)));
		for (int i = 0; i < 3; ++i)
			EventManager::AddListener(listeners[i], &Listener::OnChoose);
		if (test.remover >= 0)
			listeners[test.remover]->removeOnHear = listeners[test.removed];
		if (test.adder >= 0)
			listeners[test.adder]->addOnHear = listeners[3];

		heard.clear();
		EventManager::Broadcast(Choice(0, 1));
		EXPECT_EQ(heard, test.first);
		// With the hooks off, the second broadcast shows just the chain the first one left behind.
		for (Listener* listener : listeners)
			listener->removeOnHear = listener->addOnHear = nullptr;
		heard.clear();
		EventManager::Broadcast(Choice(0, 1));
		EXPECT_EQ(heard, test.second);
	}
}

TEST_F(EventManagerTest, AHandlerEndsWithTheObjectThatRegisteredIt)
{
	Listener* gone = Make("gone");
	Listener* kept = Make("kept");
	EventManager::AddListener(gone, &Listener::OnChoose);
	EventManager::AddListener(kept, &Listener::OnChoose);

	// Destroy only marks the object, and its memory stays until the next frame. The broadcast must
	// therefore check for the mark and not only for a missing owner.
	Engine::GameObject::Destroy(gone->GetGameObject());
	EventManager::Broadcast(Choice(0, 1));
	EXPECT_EQ(heard, (std::vector<std::string>{"kept:0/1"})) << "not even in the frame it is destroyed in";

	Frames(1); // torn down: a call now would reach freed memory
	heard.clear();
	EventManager::Broadcast(Choice(0, 1));
	EXPECT_EQ(heard, (std::vector<std::string>{"kept:0/1"}));
	EXPECT_EQ(EventManager::ListenerCount<ChooseAbility>(), 1);

	// A new object may take the freed address: it is not taken for the old registration.
	Listener* fresh = Make("fresh");
	EventManager::AddListener(fresh, &Listener::OnChoose);
	// The handler of "kept" and the new one make two. Had the dead entry at a reused address
	// passed for the same owner, the new handler would be refused as a duplicate and the count
	// would stay at 1.
	EXPECT_EQ(EventManager::ListenerCount<ChooseAbility>(), 2);
}

TEST_F(EventManagerTest, ASceneDroppedWithoutReleaseLeavesNoHandlerBehind)
{
	// The scene's builder is empty, so the only listeners are those the test makes after loading
	// it.
	Engine::SceneManager::Register("EventManagerTestScene", [] {});
	ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("EventManagerTestScene"));
	for (const char* name : {"a", "b"})
		EventManager::AddListener(Make(name), &Listener::OnUpgrade);

	// Loading the scene again drops the first one with both listeners in it. Nobody calls
	// RemoveListener, so the bus itself must notice that the owners are gone.
	ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("EventManagerTestScene"));
	EventManager::Broadcast(Upgrade{});
	EXPECT_TRUE(heard.empty());
	EXPECT_EQ(EventManager::ListenerCount<Upgrade>(), 0);
}
} // namespace

TEST_F(EventManagerTest, TheResultAndExperienceMessagesReachTheirOwnHandlers)
{
	Listener* a = Make("a");
	EventManager::AddListener(a, &Listener::OnResult);
	// Two message classes on one owner: each broadcast must reach one handler only, giving one
	// entry per message.
	EventManager::AddListener(a, &Listener::OnExp);
	GameResult result;
	result.kills = 12;
	result.lastRoomId = "Room_1_3";
	EventManager::Broadcast(result);
	EventManager::Broadcast(GetExp(5));
	EXPECT_EQ(heard, (std::vector<std::string>{"a:12@Room_1_3", "a:+5"}));
}

TEST(GameEventsTest, RoomStartHandlersAreAddedRemovedAndClearedFromAnyThread)
{
	// This test has no fixture, so it clears the static handler list itself before it counts.
	GameEvents::Clear();
	// Adding returns a number that names the handler. A lambda cannot be compared, so this number
	// is what a later removal goes by.
	const int first = GameEvents::AddOnRoomStart([] {});
	std::vector<std::thread> threads;
	// Each thread removes exactly the handler it added. If two threads got the same number or an
	// update were lost, the count after the joins would not be 1.
	for (int i = 0; i < 4; ++i)
		threads.emplace_back([] { GameEvents::RemoveOnRoomStart(GameEvents::AddOnRoomStart([] {})); });
	// All threads must have finished before the count is read, or a handler between its adding and
	// its removal could be included.
	for (std::thread& thread : threads)
		thread.join();
	EXPECT_EQ(GameEvents::OnRoomStartCount(), 1u);
	GameEvents::RemoveOnRoomStart(first);
	EXPECT_EQ(GameEvents::OnRoomStartCount(), 0u);
	GameEvents::AddOnRoomStart([] {});
	GameEvents::Clear();
	EXPECT_EQ(GameEvents::OnRoomStartCount(), 0u);
}
