/*
 * Checks the small helpers for lists, arrays, dictionaries, vectors and transforms. Random picks
 * are tested without depending on chance, through result sizes, predicates with a single match or
 * a repeated seed. The last test needs live game objects and therefore runs on the engine fixture,
 * while the others are plain tests.
 */
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "Korvo/Util/ArrayExtensions.h"
#include "Korvo/Util/DictionayExtensions.h"
#include "Korvo/Util/Extension.h"
#include "Korvo/Util/KeyValueList.h"
#include "Korvo/Util/ListExtensions.h"
#include "Korvo/Util/MultiKeyDictionary.h"
#include "Korvo/Util/TransformExtensions.h"
#include "Korvo/Util/Vector3Extensions.h"
#include "engine/EngineFixture.h"
#include "engine/Log.h"
#include "engine/math/Random.h"

using namespace Korvo;

TEST(ExtensionsTest, ListPicksAndSubsets)
{
	const std::vector<int> five{1, 2, 3, 4, 5};
	const auto odd = [](int v) { return v % 2 == 1; };
	// Three values are odd, so the limit of 2 decides the size.
	EXPECT_EQ(ListExtensions::RandomRange(five, 2, odd).size(), 2u);
	EXPECT_EQ(ListExtensions::RandomRange(five, 3, [](int) { return true; }).size(), 3u);
	const auto both = ListExtensions::RandomRange(five, 3, [](int v) { return v > 3; });
	EXPECT_EQ(both.size(), 2u) << "fewer than max: all of them";
	// An empty list gives the default value of the element type, as does a predicate that matches
	// nothing in the array case below.
	EXPECT_EQ(ListExtensions::GetFirst(std::vector<int>()), 0);
	EXPECT_EQ(ListExtensions::GetLast(five, odd), 5);
	EXPECT_EQ(ListExtensions::Random(five, [](int v) { return v == 4; }), 4) << "always finds the one match";
	EXPECT_EQ(ArrayExtensions::Random(std::array<int, 3>{1, 2, 3}, [](int v) { return v > 9; }), 0);
	EXPECT_EQ(ArrayExtensions::GetLast(std::array<int, 3>{1, 2, 3}), 3);

	std::vector<int> shared = five;
	const auto kept = ListExtensions::RandomRange(shared, 2, true);
	EXPECT_EQ(shared.size(), 5u) << "a copy leaves the list alone";
	EXPECT_EQ(kept.size(), 2u);
	// With false the picks are made in the list itself, which shrinks to the two that were kept.
	ListExtensions::RandomRange(shared, 2, false);
	EXPECT_EQ(shared.size(), 2u);

	// A predicate may itself pick: each pick has its own index list.
	const int nested = ListExtensions::Random(
	    five, [&five](int v) { return ListExtensions::Random(five, [v](int w) { return w == v; }) == 3; });
	// The inner pick returns v itself, so only 3 satisfies the outer predicate. An index list
	// shared by both picks would be overwritten halfway through the outer one.
	EXPECT_EQ(nested, 3);
}

TEST(ExtensionsTest, ShufflesArePermutationsAndRepeatUnderOneSeed)
{
	std::vector<int> a(20);
	std::iota(a.begin(), a.end(), 0);
	// Copied before the first shuffle, so both lists start in the same order and the seed is the
	// only other input.
	std::vector<int> b = a;
	Engine::Random::InitState(5);
	ListExtensions::Shuffle(a);
	Engine::Random::InitState(5);
	ListExtensions::Shuffle(b);
	EXPECT_EQ(a, b);
	// Sorting must give back 0 to 19, which fails if a shuffle loses or doubles an element.
	std::vector<int> sorted = a;
	std::sort(sorted.begin(), sorted.end());
	for (int i = 0; i < 20; ++i)
		EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
	EXPECT_EQ(ListExtensions::ToStringList(std::vector<float>{1.5f, 2.0f}), (std::vector<std::string>{"1.5", "2"}));
}

TEST(ExtensionsTest, DictionariesKeyValueListsAndMultiKeys)
{
	// The keys are deliberately out of order: a helper that sorted by key would give 1, 2, 3
	// instead of 2, 1, 3.
	const std::vector<std::pair<std::string, int>> ordered{{"b", 2}, {"a", 1}, {"c", 3}};
	EXPECT_EQ(DictionayExtensions::ToList(ordered), (std::vector<int>{2, 1, 3})) << "in the dictionary's own order";
	EXPECT_EQ(DictionayExtensions::GetFirst(ordered), 2);
	EXPECT_EQ(DictionayExtensions::GetLast(ordered), 3);
	EXPECT_EQ(DictionayExtensions::Find(ordered, [](int v) { return v > 1; }), 2);
	EXPECT_EQ(DictionayExtensions::FindAll(ordered, [](int v) { return v > 1; }), (std::vector<int>{2, 3}));
	// Asking for more than there are gives all three, without repeats or failure.
	EXPECT_EQ(DictionayExtensions::RandomRange(ordered, 5, [](int) { return true; }).size(), 3u);
	const int picked = DictionayExtensions::Random(ordered);
	EXPECT_TRUE(picked >= 1 && picked <= 3);
	// The capture has to exist before the call whose message it should catch.
	Engine::LogCapture log;
	EXPECT_EQ(DictionayExtensions::GetFirst(std::vector<std::pair<std::string, int>>()), 0);
	EXPECT_TRUE(log.Contains("empty dictionary"));

	KeyValueList<std::string, int> list;
	list.Add("k", 1);
	// A repeated key is kept as a second entry: lookup returns the first value, while Count sees
	// both. A missing key gives the default value.
	list.Add("k", 2);
	EXPECT_EQ(list.GetValue("k"), 1);
	EXPECT_EQ(list.GetValue("x"), 0);
	EXPECT_EQ(list.Count(), 2);

	MultiKeyDictionary<std::string, int, float> multi;
	EXPECT_FALSE(multi.ContainsKey("b", 1));
	EXPECT_EQ(multi.Count(), 0u) << "ContainsKey creates nothing";
	EXPECT_TRUE(multi["a"].empty());
	EXPECT_TRUE(multi.ContainsKey("a")) << "reading the indexer leaves an empty inner dictionary";
	multi["a"][1] = 2.0f;
	EXPECT_TRUE(multi.ContainsKey("a", 1));

	std::vector<int> items{1, 2, 1, 3};
	// The search runs from the end, so the 1 at index 2 goes and the one at index 0 stays.
	EXPECT_TRUE(R::Extension::RemoveInverse(items, 1));
	EXPECT_EQ(items, (std::vector<int>{1, 2, 3}));
	EXPECT_FALSE(R::Extension::RemoveInverse(items, 9));
	// Without z the length is zero; the result is the zero vector and not a division by zero.
	EXPECT_EQ(Vector3Extensions::NormalizeXY({0, 0, 5}), Engine::Vector3::Zero());
	// The length over x and y is 5, giving 3/5 and 4/5, and z is dropped.
	EXPECT_EQ(Vector3Extensions::NormalizeXY({3, 4, 5}), (Engine::Vector3{0.6f, 0.8f, 0}));
}

namespace
{
class TransformExtensionsTest : public EngineTest
{
};
} // namespace

TEST_F(TransformExtensionsTest, IdentityPlacesInWorldAndIdentityLocalUnderTheParent)
{
	Engine::GameObject* parent = Engine::GameObject::Create("parent");
	// The parent's offset and its scale of 2 make local and world placement give different
	// results.
	parent->GetTransform()->SetPosition({5, 5, 0});
	parent->GetTransform()->SetLocalScale({2, 2, 2});
	Engine::GameObject* item = Engine::GameObject::Create("item");
	item->GetTransform()->SetLocalScale({3, 3, 3});
	TransformExtensions::IdentityLocal(item->GetTransform(), parent->GetTransform());
	EXPECT_EQ(item->GetTransform()->GetParent(), parent->GetTransform());
	// A local position of zero lands on the parent, and the item's own scale of 3 is reset to one.
	EXPECT_EQ(item->GetTransform()->GetPosition(), (Engine::Vector3{5, 5, 0}));
	EXPECT_EQ(item->GetTransform()->GetLocalScale(), Engine::Vector3::One());
	TransformExtensions::Identity(item->GetTransform(), parent->GetTransform(), {1, 1, 0});
	// Read as a local position, {1, 1, 0} would end at 5 + 2*1 = 7 on both axes.
	EXPECT_EQ(item->GetTransform()->GetPosition(), (Engine::Vector3{1, 1, 0}));
}
