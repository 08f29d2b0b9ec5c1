/*
 * Drives the experimental pool through its spawners, using small prefab files written to a
 * temporary folder. A test lists template paths with preload counts, and the pool turns them into
 * parked clones that Spawn switches on and Despawn switches off and queues again. The test
 * components record what their hooks saw, which shows the order of steps inside Spawn and not just
 * its result. Frames moves game time on for timed returns and lets destroyed objects go. The cases
 * also cover bad names, templates that can't be cloned and a spawn made from inside an enable
 * hook.
 */
#include <string>
#include <vector>

#include "Korvo/Pool/Experimentals/Pool.h"
#include "Korvo/Pool/IPooler.h"
#include "engine/EngineFixture.h"
#include "engine/Resources.h"
#include "engine/TempFolder.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"

using namespace Engine;
using Korvo::Experimentals::NotFoundPoolException;
using Korvo::Experimentals::Pool;
using Korvo::Experimentals::Spawner;
using Korvo::Experimentals::UnsignedPoolException;

namespace PoolTestTypes
{
/// Counts its set-up and records where its object stood when it was enabled.
class Coin : public Component, public Korvo::IPooler
{
public:
	int generated = 0;
	int enables = 0;
	Transform* parentAtEnable = nullptr;
	// Starts away from the origin so that a hook which never ran can't be mistaken for one that
	// saw a clone at zero.
	Vector3 positionAtEnable{-1.0f, -1.0f, -1.0f};

	// Meant to stay at 1 for the life of a clone. Reuse raises enables but not this count.
	void OnGenerate() override { ++generated; }

protected:
	void OnEnable() override
	{
		++enables;
		// Read inside the hook, so these two show where the clone stood at the moment it was
		// switched on. Anything Spawn does to it later doesn't show here.
		parentAtEnable = GetTransform()->GetParent();
		positionAtEnable = GetTransform()->GetPosition();
	}
	bool WantsUpdates() const override { return false; }
};
/// Spawns one more of its own kind when it is first handed out, from inside its enable hook.
class Echo : public Component
{
public:
	// Null except while the nested spawn test runs. That test sets it after the pool is
	// initialized, so enables during preloading spawn nothing and leave echoes at 0.
	static inline Pool* pool = nullptr;
	static inline int echoes = 0;

protected:
	void OnEnable() override
	{
		// The counter goes up before the nested Spawn, so the inner clone's own hook reads 1 and
		// stops. Raised afterwards, each spawn would start another without end.
		if (pool && echoes++ == 0)
			pool->Spawn<Echo>("Echo");
	}
	bool WantsUpdates() const override { return false; }
};
} // namespace PoolTestTypes

using namespace PoolTestTypes;

namespace
{
class PoolTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		Pool::RegisterType();
		// The registered names have to match the "type" strings in the JSON below, since that is
		// how a prefab names its components.
		TypeRegistry::Instance().Register<Coin>("PoolTest.Coin");
		TypeRegistry::Instance().Register<Echo>("PoolTest.Echo");
		// Template paths are looked up under this root, so "Prefab/Pooled/Coin" finds the
		// Coin.json written next.
		Resources::SetRoot(folder.Path());
		// The prefab stands at (4, 4) on purpose: a clone found at the origin proves that the
		// spawn placed it and didn't just keep the template's position.
		folder.Write(
		    "Prefab/Pooled/Coin.json",
		    R"({"name": "Coin", "transform": {"position": [4, 4]}, "components": [{"type": "PoolTest.Coin"}]})");
		folder.Write("Prefab/Pooled/Rock.json", R"({"name": "Rock"})");
		folder.Write("Prefab/Pooled/Echo.json", R"({"name": "Echo", "components": [{"type": "PoolTest.Echo"}]})");
	}
	void TearDown() override
	{
		EngineTest::TearDown();
		// The root is shared by the whole process, so it goes back to the source tree's folder for
		// the tests that follow.
		Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
	}

	// Builds a pool from (template path, preload count) pairs. The spawners are filled in before
	// Initialize because that call does the preloading, and a second call does nothing. The
	// component belongs to its game object, so callers don't delete it.
	Pool* MakePool(std::vector<std::pair<std::string, int>> entries)
	{
		Pool* pool = GameObject::Create("Pool")->AddComponent<Pool>();
		for (auto& [path, preload] : entries)
		{
			Spawner spawner;
			spawner.component = path;
			spawner.preload = preload;
			// GetSpawner gives pointers to elements of this vector, so the list has to be complete
			// before a test asks for one: growing it could move them.
			pool->spawners.push_back(std::move(spawner));
		}
		pool->Initialize();
		return pool;
	}

	TempFolder folder;
};
} // namespace

TEST_F(PoolTest, SpawnFromAnEmptyQueueGivesAnActiveCloneAtTheOriginNamedAfterItsTemplate)
{
	// With a preload of 0 nothing is parked, so the spawn has to make its clone.
	Pool* pool = MakePool({{"Prefab/Pooled/Coin", 0}});
	const Spawner* spawner = pool->GetSpawner("Coin");
	ASSERT_NE(spawner, nullptr);

	Coin* coin = pool->Spawn<Coin>("Coin");
	ASSERT_NE(coin, nullptr);
	EXPECT_EQ(coin->GetGameObject()->GetName(), "Coin") << "no (Clone) suffix";
	EXPECT_TRUE(coin->GetGameObject()->IsActiveInHierarchy());
	EXPECT_EQ(coin->GetTransform()->GetPosition(), Vector3::Zero());
	EXPECT_EQ(coin->GetTransform()->GetParent(), nullptr) << "a clone made for the spawn stays at the scene root";
	EXPECT_EQ(coin->generated, 1);
	EXPECT_EQ(spawner->InUseCount(), 1u);
	EXPECT_EQ(spawner->ParkedCount(), 0u);
	EXPECT_TRUE(pool->IsSpawned(coin));
	EXPECT_TRUE(pool->IsSpawned("Coin"));
}

TEST_F(PoolTest, ReturnedClonesComeBackOldestFirstAndAreQueuedOnce)
{
	Pool* pool = MakePool({{"Prefab/Pooled/Coin", 0}});
	Coin* a = pool->Spawn<Coin>("Coin");
	Coin* b = pool->Spawn<Coin>("Coin");
	ASSERT_NE(a, b);

	pool->Despawn(a);
	// A second return of a known clone is quietly ignored, unlike the return of an object the pool
	// never made, which throws.
	pool->Despawn(a);
	pool->Despawn(b);
	EXPECT_EQ(pool->GetSpawner("Coin")->ParkedCount(), 2u) << "returning a clone twice queues it once";
	EXPECT_FALSE(a->GetGameObject()->IsActiveSelf());
	EXPECT_FALSE(pool->IsSpawned(a));
	EXPECT_FALSE(pool->IsSpawned("Coin"));

	EXPECT_EQ(pool->Spawn<Coin>("Coin"), a);
	EXPECT_EQ(pool->Spawn<Coin>("Coin"), b);
	EXPECT_EQ(pool->Spawn<Coin>("Coin")->generated, 1) << "a third spawn makes a new clone";
	EXPECT_EQ(a->generated, 1) << "reuse runs no second set-up";
	// The first spawn of a fresh clone counts two enables, one as it is made and one as it is
	// handed out. The reuse adds the third.
	EXPECT_EQ(a->enables, 3) << "enabled when made, then at each of its two spawns";
}

TEST_F(PoolTest, InitializePreloadsUnderThePoolAndSkipsASecondSpawnerOfTheSameName)
{
	Pool* pool = MakePool({{"Prefab/Pooled/Coin", 3}, {"Prefab/Pooled/Coin", 5}, {"Prefab/Pooled/Rock", 1}});
	const Spawner* coins = pool->GetSpawner("Coin");
	// Two spawners share the name Coin, and the lookup has to settle on the first of them.
	ASSERT_EQ(coins, &pool->spawners[0]);
	EXPECT_EQ(coins->ParkedCount(), 3u);
	EXPECT_EQ(pool->spawners[1].ParkedCount(), 0u) << "the second spawner of a name is neither preloaded";
	// Three coins and one rock. Had the second Coin spawner been preloaded as well, there would be
	// 9 children.
	EXPECT_EQ(pool->GetTransform()->GetChildCount(), 4);
	for (Transform* child : pool->GetTransform()->Children())
	{
		EXPECT_FALSE(child->GetGameObject()->IsActiveSelf());
		EXPECT_EQ(child->GetLocalPosition(), Vector3::Zero()) << "parked with a reset local transform";
	}
	EXPECT_TRUE(pool->IsContains("Rock"));

	pool->Initialize();
	EXPECT_EQ(pool->GetTransform()->GetChildCount(), 4) << "a second Initialize does nothing";

	Coin* coin = pool->Spawn<Coin>("Coin");
	// Both values were noted inside OnEnable. They fix the order for a reused clone: it is moved
	// to the origin first and switched on after that, while still under the pool.
	EXPECT_EQ(coin->parentAtEnable, pool->GetTransform()) << "enabled where it was parked";
	EXPECT_EQ(coin->positionAtEnable, Vector3::Zero()) << "moved to the origin before it is enabled";
}

TEST_F(PoolTest, SpawnUnderAParentPlacesTheCloneLocally)
{
	// One clone is parked under the pool, so this spawn has to move it to the new parent.
	Pool* pool = MakePool({{"Prefab/Pooled/Coin", 1}});
	Transform* parent = GameObject::Create("Parent")->GetTransform();
	// The offset and the scale make local and world values differ. A clone at local (1, 2, 0)
	// stands at world (12, 4, 0), so a position applied in world space would fail the checks.
	// Keeping the world scale on the move would leave a local scale of 0.5 and not 1.
	parent->SetPosition({10.0f, 0.0f, 0.0f});
	parent->SetLocalScale({2.0f, 2.0f, 2.0f});

	Coin* coin = pool->Spawn<Coin>("Coin", parent, {1.0f, 2.0f, 0.0f});
	ASSERT_NE(coin, nullptr);
	EXPECT_TRUE(coin->GetGameObject()->IsActiveInHierarchy());
	EXPECT_EQ(coin->GetTransform()->GetParent(), parent);
	EXPECT_EQ(coin->GetTransform()->GetLocalPosition(), Vector3(1.0f, 2.0f, 0.0f));
	EXPECT_EQ(coin->GetTransform()->GetLocalScale(), Vector3::One());
	EXPECT_EQ(coin->GetTransform()->GetLocalRotation(), Quaternion::Identity());

	pool->Despawn(coin);
	EXPECT_EQ(coin->GetTransform()->GetParent(), parent) << "a returned clone keeps its parent";
}

TEST_F(PoolTest, BadNamesThrowTheirExceptions)
{
	Pool* pool = MakePool({{"Prefab/Pooled/Coin", 0}});
	EXPECT_THROW(pool->Spawn<Coin>(""), UnsignedPoolException);
	// A try block is used in place of EXPECT_THROW because the text of the exception is checked
	// too. ADD_FAILURE catches the case where nothing is thrown.
	try
	{
		pool->Spawn<Coin>("Nothing");
		ADD_FAILURE() << "no exception";
	}
	catch (const NotFoundPoolException& e)
	{
		EXPECT_STREQ(e.what(), "NotFoundPoolException: Nothing");
	}
	// This object didn't come from the pool, so its own name ends up in the exception.
	GameObject* stranger = GameObject::Create("Stranger");
	try
	{
		pool->Despawn(stranger);
		ADD_FAILURE() << "no exception";
	}
	catch (const NotFoundPoolException& e)
	{
		EXPECT_EQ(e.Name(), "Stranger");
		EXPECT_STREQ(e.what(), "NotFoundPoolException: Stranger");
	}
	EXPECT_FALSE(pool->IsSpawned(stranger));
	// The cast says that a game object is meant, as a bare nullptr has no type to choose by. A
	// null return is ignored and doesn't throw.
	EXPECT_NO_THROW(pool->Despawn(static_cast<GameObject*>(nullptr)));
}

TEST_F(PoolTest, TimedReturnsEndOnlyTheUseTheyWereMadeFor)
{
	Pool* pool = MakePool({{"Prefab/Pooled/Coin", 0}});
	Coin* coin = pool->Spawn<Coin>("Coin");
	pool->Despawn(coin, 0.5f);
	// Frames are 1/60 s long, so 20 of them make 0.33 s and the 0.5 s timer is still running. The
	// next 20 bring it to 0.67 s.
	Frames(20);
	EXPECT_TRUE(coin->GetGameObject()->IsActiveSelf());
	Frames(20);
	EXPECT_FALSE(coin->GetGameObject()->IsActiveSelf()) << "returned after 0.5 s of game time";

	// Returned early: the timer ends with it.
	EXPECT_EQ(pool->Spawn<Coin>("Coin"), coin);
	pool->Despawn(coin, 0.5f);
	Frames(5);
	pool->Despawn(coin);
	Frames(40);
	// The timer's moment has passed by now. A count of 1 shows that it didn't queue the parked
	// clone a second time.
	EXPECT_EQ(pool->GetSpawner("Coin")->ParkedCount(), 1u);

	// Returned and handed out again before the timer looks: the new use stays out.
	EXPECT_EQ(pool->Spawn<Coin>("Coin"), coin);
	pool->Despawn(coin, 0.5f);
	Frames(5);
	pool->Despawn(coin);
	// The same clone comes back under the same pointer, so the pointer alone can't tell the old
	// use from the new one. The timer has to end with the use it was started for.
	EXPECT_EQ(pool->Spawn<Coin>("Coin"), coin);
	Frames(40);
	EXPECT_TRUE(coin->GetGameObject()->IsActiveSelf()) << "a stale timer must not pull back a reused clone";
	EXPECT_TRUE(pool->IsSpawned(coin));
}

TEST_F(PoolTest, DespawnAllEmptiesTheInUseListAndForgetsDestroyedClones)
{
	Pool* pool = MakePool({{"Prefab/Pooled/Coin", 0}, {"Prefab/Pooled/Rock", 0}});
	Coin* first = pool->Spawn<Coin>("Coin");
	Coin* doomed = pool->Spawn<Coin>("Coin");
	Coin* last = pool->Spawn<Coin>("Coin");
	pool->Spawn<Transform>("Rock");
	GameObject::Destroy(doomed->GetGameObject());
	// One frame lets the destruction go through before the pool is asked to return anything.
	Frames(1);

	pool->DespawnAll("Rock");
	EXPECT_EQ(pool->GetSpawner("Rock")->InUseCount(), 0u);
	// The destroyed clone is still counted here. It leaves the list only when DespawnAll comes to
	// it.
	EXPECT_EQ(pool->GetSpawner("Coin")->InUseCount(), 3u) << "only the named clones go back";

	pool->DespawnAll();
	const Spawner* coins = pool->GetSpawner("Coin");
	EXPECT_EQ(coins->InUseCount(), 0u);
	// Three were in use and one of them is gone, so two are parked.
	EXPECT_EQ(coins->ParkedCount(), 2u);
	// The list is returned from its end and the queue gives out the oldest first, so the clone
	// spawned last is the first to come out.
	EXPECT_EQ(pool->Spawn<Coin>("Coin"), last) << "returned from the latest to the first";
	EXPECT_EQ(pool->Spawn<Coin>("Coin"), first);
}

TEST_F(PoolTest, ClonesDestroyedWhileParkedArePassedOver)
{
	Pool* pool = MakePool({{"Prefab/Pooled/Coin", 2}});
	// The clones were parked in the order of the children, so child 0 is at the front of the queue
	// and the next spawn has to step over it.
	Transform* first = pool->GetTransform()->GetChild(0);
	GameObject* second = pool->GetTransform()->GetChild(1)->GetGameObject();
	GameObject::Destroy(first->GetGameObject());
	Frames(1);

	Coin* coin = pool->Spawn<Coin>("Coin");
	ASSERT_NE(coin, nullptr);
	EXPECT_EQ(coin->GetGameObject(), second);
	// The dead entry was removed along with the live one. Had it been left in the queue, the count
	// would be 1.
	EXPECT_EQ(pool->GetSpawner("Coin")->ParkedCount(), 0u);
}

TEST_F(PoolTest, ATemplateThatCannotBeClonedEndsTheSpawnWithNull)
{
	// A builder that makes nothing exists as a template but never clones.
	Templates::RegisterBuilder("Prefab/Pooled/Broken", [](Transform*) -> GameObject* { return nullptr; });
	Pool* pool = MakePool({{"Prefab/Pooled/Broken", 0}, {"Prefab/Pooled/Rock", 1}, {"Prefab/Pooled/Missing", 0}});
	ASSERT_TRUE(pool->IsContains("Broken"));
	EXPECT_EQ(pool->Spawn<Transform>("Broken"), nullptr);
	EXPECT_EQ(pool->GetSpawner("Broken")->InUseCount(), 0u);
	EXPECT_FALSE(pool->IsContains("Missing")) << "a missing template has no name to be found by";

	// Clones without the asked-for component: null, and the parked clone stays parked.
	EXPECT_EQ(pool->Spawn<Coin>("Rock"), nullptr);
	// The component is looked for before the clone counts as taken. The next line then gets the
	// same kind of clone by asking for a Transform, which it does have.
	EXPECT_EQ(pool->GetSpawner("Rock")->ParkedCount(), 1u);
	EXPECT_NE(pool->Spawn<Transform>("Rock"), nullptr);
}

TEST_F(PoolTest, AnEnableHookMaySpawnFromItsOwnSpawner)
{
	// Two clones are parked, one for the outer spawn and one for the spawn made by its hook.
	Pool* pool = MakePool({{"Prefab/Pooled/Echo", 2}});
	Echo::pool = pool;
	Echo::echoes = 0;
	Echo* first = pool->Spawn<Echo>("Echo");
	// Cleared before the checks, so that no later enable reaches for a pool that has gone with
	// this test's scene.
	Echo::pool = nullptr;
	ASSERT_NE(first, nullptr);
	EXPECT_EQ(pool->GetSpawner("Echo")->InUseCount(), 2u) << "the hook's spawn went through, no lock held";
}
