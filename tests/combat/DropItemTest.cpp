/*
 * Runs dropped items through the game loop, from the moment they lie in the room until they are
 * parked in their pool. The tests kill a monster or spawn an item by key, advance whole physics
 * steps, then read the item's place, its flying flag and the run's experience. What an item did is
 * seen through state the fixture shares: the hero, the item list, the pools and the log. Pooled
 * items outlive their collection, so a test can go on reading one after it has been parked.
 */
#include "game/combat/items/DropItem.h"

#include <nlohmann/json.hpp>

#include "Korvo/DB/Table.h"
#include "UnitTestSupport.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TempFolder.h"
#include "engine/Time.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "game/combat/common/Layers.h"
#include "game/combat/items/DropItemCollision.h"
#include "game/combat/items/ItemManager.h"
#include "game/combat/items/UtilItem.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/MonsterActor.h"

using namespace Engine;

namespace
{
/// The hero tagged "Player" at the origin, with 20 % experience bonus, in a room with the game's
/// pools and item list.
class DropItemTest : public UnitTest
{
protected:
	void SetUp() override
	{
		UnitTest::SetUp();
		Floor();
		WithLoot();
		hero = Spawn<HeroActor>("Unit_1", Team::Player1, {0, 0, 0});
		// A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
		// null hero.
		ASSERT_NE(hero, nullptr);
		units->SetTagAs("Player", hero);
		// A row worth 10 arrives as 10 x 1.2 = 12, so a gift that left out the bonus would miss
		// the expected sums.
		hero->stats.ExpBonus().BaseValue = 0.2f;
	}
	void TearDown() override
	{
		// The resource root is static and one test points it at a temporary folder. TearDown also
		// runs after a failed test, so the next one finds the real resources again.
		Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
		UnitTest::TearDown();
	}
	/// Frames of exactly one physics step each.
	static void Steps(int count)
	{
		for (int i = 0; i < count; ++i)
			Application::Instance().RunFrame(Time::kFixedDeltaTime);
	}
	/// Steps until the item is no longer out in the room; how many it took.
	static int StepsUntilParked(const DropItem* item, int most = 100)
	{
		int steps = 0;
		// The limit ends the loop for an item that never parks; a caller that expects an exact
		// count then fails instead of hanging.
		while (item->GetGameObject()->IsActiveSelf() && steps < most)
		{
			Steps(1);
			++steps;
		}
		return steps;
	}
	static float Distance(const UnitActor* unit, const DropItem* item)
	{
		return Vector3::Distance(unit->GetPosition(), item->GetTransform()->GetPosition());
	}

	HeroActor* hero = nullptr;
};
} // namespace

TEST_F(DropItemTest, ADyingMonsterLeavesItsLootLyingWhereItFell)
{
	MonsterActor* slime = Spawn<MonsterActor>("Unit_101", Team::Player2, {4, 1, 0});
	// The death is settled inside this call: the loot is listed before another frame runs.
	slime->TakeDamage(hero, 1000, false, false, false);
	ASSERT_EQ(Loot(), std::vector<std::string>{"Item_Exp_1"});
	const DropItem* gem = items->GetItems()[0].Get();
	EXPECT_EQ(gem->GetTransform()->GetPosition(), Vector3(4, 1, 0));
	EXPECT_EQ(gem->GetTransform()->GetParent(), GameHierachy::DropItem());
	EXPECT_EQ(gem->GetGameObject()->GetLayer(), Layers::DropItem());
	EXPECT_TRUE(PoolManager::Unit()->IsSpawned(gem));
	// The gem lies about 4.12 units from the hero, the root of 16 + 1.
	Steps(10);
	EXPECT_FALSE(gem->IsFlying()) << "out of the hero's reach it stays";
	EXPECT_EQ(Loot().size(), 1u);
}

TEST_F(DropItemTest, AnItemInsideThePickupCircleFliesSmoothlyToTheHeroAndGivesExperienceWithTheBonus)
{
	DropItem* gem = UtilItem::Spawn("Item_Exp_1", {1.2f, 0.5f, 0});
	ASSERT_NE(gem, nullptr);
	Steps(1);
	ASSERT_TRUE(gem->IsFlying()) << "touched by the pickup circle";
	// The list holds lying items only, so an item leaves it when its flight starts, not when it
	// arrives.
	EXPECT_TRUE(Loot().empty());
	EXPECT_FALSE(gem->GetComponent<Collider2D>()->IsEnabled()) << "no second touch";

	float last = Distance(hero, gem);
	// Starts at 1 because the step that made the touch has already run.
	int steps = 1;
	while (gem->GetGameObject()->IsActiveSelf() && steps < 100)
	{
		EXPECT_FLOAT_EQ(run->exp, 0.0f) << "nothing before it arrives, step " << steps;
		Steps(1);
		++steps;
		// The last step parks the gem, so its position is compared only while it is active and
		// `last` keeps the distance from the final step in flight.
		if (gem->GetGameObject()->IsActiveSelf())
		{
			EXPECT_LT(Distance(hero, gem), last) << "closing in at every step";
			last = Distance(hero, gem);
		}
	}
	// 0.95 x 0.5 s = 0.475 s, which is 23.75 steps and so ends in the 24th.
	EXPECT_EQ(steps, 1 + 24) << "0.95 of the 0.5 s flight, in steps of 0.02 s";
	EXPECT_LT(last, 0.05f) << "all but there at the end";
	EXPECT_FLOAT_EQ(run->exp, 12.0f) << "10 x (1 + 0.2)";
	EXPECT_FALSE(PoolManager::Unit()->IsSpawned(gem)) << "back in its pool";
}

TEST_F(DropItemTest, TheItemHomesInOnAMovingHero)
{
	DropItem* gem = UtilItem::Spawn("Item_Exp_2", {1, 0, 0});
	Steps(3);
	ASSERT_TRUE(gem->IsFlying());
	hero->SetPosition({-2, 2, 0});
	Steps(15);
	EXPECT_LT(Distance(hero, gem), 0.6f);
	// One of the first three steps made the touch, so 2 + 15 = 17 steps of flight are done and 24
	// - 17 = 7 remain.
	EXPECT_EQ(StepsUntilParked(gem), 7) << "24 steps after the pickup, wherever the hero went";
	EXPECT_FLOAT_EQ(run->exp, 36.0f);
}

TEST_F(DropItemTest, ThePickupCircleFollowsPickupRangeFromTheNextFrame)
{
	DropItem* gem = UtilItem::Spawn("Item_Exp_1", {4, 0, 0});
	Steps(3);
	EXPECT_FALSE(gem->IsFlying());
	hero->stats.PickupRange().BaseValue = 5.0f;
	Steps(2);
	EXPECT_FLOAT_EQ(hero->GetComponentInChildren<DropItemCollision>()->ItemArea->GetRadius(), 5.0f);
	EXPECT_TRUE(gem->IsFlying());
}

TEST_F(DropItemTest, CollectingSendsEveryLyingItemOnceAndAFlyingOneIsNotSentAgain)
{
	DropItem* near = UtilItem::Spawn("Item_Exp_1", {1, 0, 0});
	Steps(1);
	ASSERT_TRUE(near->IsFlying());
	UtilItem::Spawn("Item_Exp_1", {6, 0, 0});
	UtilItem::Spawn("Item_Exp_3", {-7, 3, 0});
	ASSERT_EQ(Loot().size(), 2u);

	items->Collect();
	EXPECT_TRUE(Loot().empty());
	// Forty steps outlast the 24 of a flight, so a second gift from the item already flying would
	// show in the count and the sum.
	Steps(40);
	EXPECT_EQ(Logged("exp "), 3) << "each item gives once";
	EXPECT_FLOAT_EQ(run->exp, 12.0f + 12.0f + 120.0f);
	EXPECT_EQ(PoolManager::Unit()->GetSpawner("Item_Exp_Small")->InUseCount(), 0u);
}

TEST_F(DropItemTest, AnItemParkedInFlightGivesNothingAndComesBackWholeFromThePool)
{
	DropItem* gem = UtilItem::Spawn("Item_Exp_1", {1, 0, 0});
	Steps(1);
	ASSERT_TRUE(gem->IsFlying());
	UtilItem::Spawn("Item_Exp_1", {6, 0, 0});
	PoolManager::Unit()->DespawnAll();
	// Longer than the rest of the flight, so an arrival still pending on the parked gem would show
	// up as experience.
	Steps(40);
	EXPECT_FLOAT_EQ(run->exp, 0.0f);
	EXPECT_TRUE(Loot().empty()) << "a parked item no longer lies in the room";

	// The pool hands out its oldest parked clone first: draw far away until the gem comes back.
	DropItem* again = nullptr;
	for (int i = 0; i < 40 && again != gem; ++i)
		again = UtilItem::Spawn("Item_Exp_1", {30, 30, 0});
	ASSERT_EQ(again, gem);
	// The pickup switched the collider off; reuse has to switch it on again or the gem could never
	// be touched.
	EXPECT_TRUE(again->GetComponent<Collider2D>()->IsEnabled());
	EXPECT_FALSE(again->IsFlying());
	again->GetTransform()->SetPosition({1, 0, 0});
	// One step for the touch and 24 of flight: nothing of the interrupted flight's progress is
	// left over.
	EXPECT_EQ(StepsUntilParked(again), 25);
	EXPECT_FLOAT_EQ(run->exp, 12.0f);
}

TEST_F(DropItemTest, EveryItemIsExperienceWhateverItsKey)
{
	// A champion's loot is experience, as a gem's is.
	MonsterActor* champion = Spawn<MonsterActor>("Unit_103", Team::Player2, {1, 0, 0});
	const std::string loot = champion->GetTableUnitData()->loot();
	champion->TakeDamage(hero, 100000, false, false, false);
	ASSERT_EQ(Loot(), std::vector<std::string>{loot});
	// No step has run since the death, so the loot is still listed although it lies within the
	// hero's reach.
	StepsUntilParked(items->GetItems()[0].Get());
	const float championExp = 1.2f * static_cast<float>(Korvo::Table::Table::Item::GetData(loot)->value());
	EXPECT_FLOAT_EQ(run->exp, championExp);

	// A row whose key reads like a heart's: the key decides nothing.
	nlohmann::ordered_json rows;
	rows["Item_Health_9"] = {{"key", "Item_Health_9"}, {"name", "Heart"}, {"prefab", "Item_Exp_Small"}, {"value", 25}};
	Korvo::Table::Table::Item::FromJson(rows);
	hero->SetCurrentHp(50);
	StepsUntilParked(UtilItem::Spawn("Item_Health_9", {1, 0, 0}));
	// The row's 25 x 1.2 gives 30.
	EXPECT_FLOAT_EQ(run->exp, championExp + 30.0f);
	EXPECT_EQ(hero->CurrentHp(), 50) << "no heal";
	// The table is static, so the made-up row is dropped before other tests read it.
	Korvo::Table::Table::Item::Unload();
}

TEST_F(DropItemTest, AZeroMoveTimeGivesAtOnce)
{
	ASSERT_NE(Korvo::Table::Table::Item::GetData("Item_Exp_1"), nullptr) << "loaded before the folder changes";
	TempFolder folder;
	folder.Write("GameConfig.json", R"({"type": "GameConfig", "fields": {"dropItemMoveTime": 0}})");
	Resources::SetRoot(folder.Path());
	DropItem* gem = UtilItem::Spawn("Item_Exp_1", {1, 0, 0});
	// This single step covers the touch, the flight and the gift.
	Steps(1);
	EXPECT_FLOAT_EQ(run->exp, 12.0f);
	EXPECT_FALSE(gem->GetGameObject()->IsActiveSelf());
}

TEST_F(DropItemTest, AnUnknownItemIsLoggedAndLeftOut)
{
	LogCapture captured;
	EXPECT_EQ(UtilItem::Spawn("Item_Nothing_1", {1, 0, 0}), nullptr);
	EXPECT_TRUE(captured.Contains("Item_Nothing_1"));
	EXPECT_TRUE(Loot().empty());
}
