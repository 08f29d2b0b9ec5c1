/*
 * Runs Korvo::Pool on templates written to a temporary resource folder. SetUp registers the
 * component types and writes two item templates and one pool template; each test then builds a
 * pool with MakePool and spawns and returns clones. The tests check which spawner serves a name,
 * where a returned clone is parked and how a delayed return behaves when the clone was reused in
 * between.
 */
#include <string>
#include <vector>

#include "Korvo/Pool/Pool.h"
#include "engine/EngineFixture.h"
#include "engine/Resources.h"
#include "engine/TempFolder.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace DemoPoolTestTypes
{
// Carries no behaviour; it gives both item templates a component that Spawn<Toast> can return.
class Toast : public Component
{
protected:
	bool WantsUpdates() const override { return false; }
};
} // namespace DemoPoolTestTypes

using DemoPoolTestTypes::Toast;

namespace
{
class DemoPoolTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		// The templates name their components by these registered strings, so both types are
		// registered before a test instantiates one.
		Korvo::Pool::RegisterType();
		TypeRegistry::Instance().Register<Toast>("DemoPoolTest.Toast");
		Resources::SetRoot(folder.Path());
		folder.Write("Prefab/Pool/Toast.json", R"({"name": "Toast", "components": [{"type": "DemoPoolTest.Toast"}]})");
		folder.Write("Prefab/Pool/Panel.json", R"({"name": "Panel", "transform": {"type": "RectTransform"},
			"components": [{"type": "DemoPoolTest.Toast"}]})");
		// Toast is listed twice, with preloads of 2 and 5, and Panel preloads none. If both Toast
		// entries counted, the pool would start with 7 children instead of 2.
		folder.Write("Prefab/Pool/UIPool.json", R"({"name": "UIPool", "components": [{"type": "Korvo.Pool",
			"fields": {"Name": "UI", "SpawnList": [
				{"component": "Prefab/Pool/Toast", "preloadAmount": 2, "isComponent": true},
				{"component": "Prefab/Pool/Panel", "preloadAmount": 0},
				{"component": "Prefab/Pool/Toast", "preloadAmount": 5}]}}]})");
	}
	void TearDown() override
	{
		// The base tears down first, while the temporary root is still set; the shared root then
		// goes back to the project's resources for later tests.
		EngineTest::TearDown();
		Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
	}

	// Returns null if the template cannot be instantiated or has no pool. Initialize is called
	// here directly, so the spawners are ready without running a frame.
	Korvo::Pool* MakePool()
	{
		GameObject* object = Templates::Instantiate("Prefab/Pool/UIPool");
		auto* pool = object ? object->GetComponent<Korvo::Pool>() : nullptr;
		if (pool)
			pool->Initialize();
		return pool;
	}

	TempFolder folder;
};
} // namespace

TEST_F(DemoPoolTest, IsReadFromItsTemplateAndTheFirstSpawnerOfANameWins)
{
	Korvo::Pool* pool = MakePool();
	ASSERT_NE(pool, nullptr);
	EXPECT_EQ(pool->Name, "UI");
	EXPECT_TRUE(pool->IsContains("Toast"));
	EXPECT_TRUE(pool->IsContains("Panel"));
	EXPECT_EQ(pool->GetTransform()->GetChildCount(), 2) << "only the first Toast spawner preloads";
	EXPECT_TRUE(pool->SpawnList[0].isComponent);
}

TEST_F(DemoPoolTest, UnknownOrEmptyNamesFailQuietly)
{
	Korvo::Pool* pool = MakePool();
	EXPECT_EQ(pool->Spawn<Toast>(""), nullptr);
	EXPECT_EQ(pool->Spawn<Toast>("Nothing"), nullptr);
	GameObject* stranger = GameObject::Create("Stranger");
	pool->Despawn(stranger);
	EXPECT_TRUE(stranger->IsActiveSelf()) << "an object no spawner bears is left alone";
	EXPECT_FALSE(pool->IsSpawned(stranger));
}

TEST_F(DemoPoolTest, AReturnedCloneGoesBackUnderThePoolKeepingItsWorldPosition)
{
	Korvo::Pool* pool = MakePool();
	GameObject* elsewhere = GameObject::Create("Elsewhere");
	elsewhere->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
	// The position is local to the given parent: x = 10 + 1 = 11 in the world.
	Toast* toast = pool->Spawn<Toast>("Toast", elsewhere->GetTransform(), {1.0f, 2.0f, 0.0f});
	ASSERT_NE(toast, nullptr);
	EXPECT_EQ(toast->GetTransform()->GetParent(), elsewhere->GetTransform());
	const Vector3 world = toast->GetTransform()->GetPosition();
	EXPECT_EQ(world, (Vector3{11.0f, 2.0f, 0.0f}));

	pool->Despawn(toast);
	EXPECT_EQ(toast->GetTransform()->GetParent(), pool->GetTransform());
	// The parent has changed, so an equal world position means the local one was recomputed.
	EXPECT_EQ(toast->GetTransform()->GetPosition(), world);
	EXPECT_FALSE(toast->GetGameObject()->IsActiveSelf());
	EXPECT_FALSE(pool->IsSpawned(toast));
}

TEST_F(DemoPoolTest, AReturnedRectCloneKeepsItsLocalValues)
{
	Korvo::Pool* pool = MakePool();
	GameObject* panelParent = GameObject::CreateWith<RectTransform>("Panels");
	panelParent->GetTransform()->SetPosition({50.0f, 0.0f, 0.0f});
	Toast* panel = pool->Spawn<Toast>("Panel", panelParent->GetTransform(), {3.0f, 0.0f, 0.0f});
	ASSERT_NE(panel, nullptr);
	pool->Despawn(panel);
	EXPECT_EQ(panel->GetTransform()->GetParent(), pool->GetTransform());
	// Keeping the world position instead would have carried the parent's offset of 50 into the
	// local x.
	EXPECT_EQ(panel->GetTransform()->GetLocalPosition(), (Vector3{3.0f, 0.0f, 0.0f}));
}

TEST_F(DemoPoolTest, ATimedReturnOfACloneReturnedMeanwhileDoesNothing)
{
	Korvo::Pool* pool = MakePool();
	// Takes one of the two preloaded clones, so that a single one is left for the rest of the test
	// to follow.
	pool->Spawn<Toast>("Toast");
	Toast* toast = pool->Spawn<Toast>("Toast");
	// Starts a timer and then returns the clone at once, leaving the timer pending while the clone
	// is spawned again.
	pool->Despawn(toast, 0.1f);
	pool->Despawn(toast);
	EXPECT_EQ(pool->Spawn<Toast>("Toast"), toast) << "the only parked clone";
	Frames(20);
	EXPECT_TRUE(toast->GetGameObject()->IsActiveSelf()) << "the later use is not ended by the earlier timer";
	// The same delay and the same 20 frames do end this use, which proves that the wait above was
	// long enough for the old timer to fire.
	pool->Despawn(toast, 0.1f);
	Frames(20);
	EXPECT_FALSE(toast->GetGameObject()->IsActiveSelf());
}
