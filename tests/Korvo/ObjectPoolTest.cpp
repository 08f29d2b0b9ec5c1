/*
 * Checks that a pool hands returned objects back oldest first and makes a new one when it holds
 * none, and that the manager fronts a single pool for a class. The first two tests own their pool.
 * The last one goes through the shared manager instance, so it empties that pool before it ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Korvo/Pool/ObjectPool.h"
#include "Korvo/Pool/ObjectPoolManager.h"

namespace
{
struct Record
{
	int value = 0;
};
} // namespace

TEST(ObjectPoolTest, AnEmptyPoolMakesANewObjectEachTimeAndCountsOnlyReturnedOnes)
{
	Korvo::ObjectPool<Record> pool;
	const auto a = pool.Get();
	const auto b = pool.Get();
	ASSERT_NE(a, nullptr);
	EXPECT_NE(a, b);
	EXPECT_EQ(pool.Count(), 0);

	// A null is refused and the count stays at 0, so it can't later come out of Get as an object.
	EXPECT_FALSE(pool.Return(nullptr));
	EXPECT_EQ(pool.Count(), 0);
	EXPECT_TRUE(pool.Return(a));
	EXPECT_TRUE(pool.Return(b));
	EXPECT_EQ(pool.Count(), 2);
	EXPECT_EQ(pool.Get(), a) << "oldest first";
	EXPECT_EQ(pool.Get(), b);
	EXPECT_EQ(pool.Count(), 0);
}

TEST(ObjectPoolTest, AnObjectReturnedTwiceIsQueuedOnceSoItIsNeverHandedOutTwice)
{
	Korvo::ObjectPool<Record> pool;
	const auto a = pool.Get();
	EXPECT_TRUE(pool.Return(a));
	EXPECT_FALSE(pool.Return(a));
	EXPECT_EQ(pool.Count(), 1);
	EXPECT_EQ(pool.Get(), a);
	// The queue held the object once, so this Get finds it empty and has to make another.
	EXPECT_NE(pool.Get(), a);
	EXPECT_TRUE(pool.Return(a)) << "taken out, it can come back again";
}

TEST(ObjectPoolTest, TheManagerKeepsOnePoolPerClass)
{
	auto manager = Korvo::ObjectPoolManager<Record>::Instance();
	Korvo::ObjectPool<Record>& pool = manager->GetPool();
	EXPECT_EQ(&manager->GetPool(), &pool);
	const auto record = manager->Get();
	record->value = 9;
	manager->Return(record);
	EXPECT_EQ(pool.Count(), 1);
	EXPECT_EQ(manager->Get()->value, 9) << "nothing is reset on the way";
	// One object is still out and the rest of the shared pool is dropped here, because the count
	// of 1 above needs a pool that starts empty.
	manager->Clear();
}
