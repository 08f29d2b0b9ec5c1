/*
 * Checks the typed parameter tuples that travel with events. Hold and Wrap box values into an
 * EventParamPtr, and three readers take them out again by exact tuple type: IsType only answers,
 * TryCast resets its outputs on a mismatch, and Cast throws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Korvo/Events/EventParam.h"
#include "Korvo/Events/IEventParamExtensions.h"

using namespace IEventParamExtensions;

namespace
{
// The virtual destructor makes the type polymorphic, so a dynamic cast from Derived would be
// possible; the identity test shows that matching does not use it.
struct Base
{
	virtual ~Base() = default;
};
struct Derived : Base
{
};
enum class Tab : int32_t
{
	Home,
	Shop,
};
} // namespace

TEST(EventParamTest, LengthIsTheNumberOfItemTypesWhateverTheValues)
{
	EXPECT_EQ(EventParam<>::Hold(nullptr_t{}, nullptr_t{}, nullptr_t{})->Length(), 3);
	const std::shared_ptr<Base> none;
	EXPECT_EQ(EventParam<>::Hold(none, none, none)->Length(), 3);
	EXPECT_EQ(EventParam<>::Hold(1)->Length(), 1);
	EXPECT_EQ(EventParam<>::Hold(1, true, Tab::Shop, std::string("a"), 2.5f, 'c')->Length(), 6);
	// The extra parentheses keep the comma between template arguments from splitting the macro's
	// arguments.
	EXPECT_EQ((EventParam<int, bool>::kLength), 2);
}

TEST(EventParamTest, IdentityIsTheExactTupleType)
{
	const auto base = std::make_shared<Base>();
	const EventParamPtr pair = EventParam<>::Hold(base, base);
	EXPECT_FALSE(IsType<std::shared_ptr<Base>>(pair)) << "a one-item test does not match a pair";
	EXPECT_TRUE((IsType<std::shared_ptr<Base>, std::shared_ptr<Base>>(pair)));

	const EventParamPtr objectAndInt = EventParam<>::Hold(base, 7);
	// An int converts to bool in plain C++, but the two are different tuple types here.
	EXPECT_FALSE((IsType<std::shared_ptr<Base>, bool>(objectAndInt))) << "no conversion between item types";

	const EventParamPtr derived = EventParam<>::Hold(std::make_shared<Derived>());
	EXPECT_FALSE(IsType<std::shared_ptr<Base>>(derived)) << "no inheritance between item types";
	EXPECT_FALSE(IsType<int>(nullptr));
}

TEST(EventParamTest, TryCastUnpacksInOrderOrSetsDefaults)
{
	auto first = std::make_shared<Base>();
	auto second = std::make_shared<Base>();
	// Both start non-null, so the reset after the failed cast is visible.
	std::shared_ptr<Base> a = first, b = first;
	EXPECT_FALSE(TryCast(nullptr, a, b));
	EXPECT_EQ(a, nullptr);
	EXPECT_EQ(b, nullptr);

	EXPECT_TRUE(TryCast(EventParam<>::Hold(first, second), a, b));
	EXPECT_EQ(a, first);
	EXPECT_EQ(b, second);

	// Starting from 5 and true shows that a mismatch overwrites the outputs with 0 and false
	// instead of leaving them.
	int number = 5;
	bool flag = true;
	EXPECT_FALSE(TryCast(EventParam<>::Hold(first, second), number, flag));
	EXPECT_EQ(number, 0);
	EXPECT_FALSE(flag);
}

TEST(EventParamTest, CastOfAnotherTypeOrOfNullThrows)
{
	EXPECT_THROW(Cast<int>(EventParam<>::Hold(true)), EventParamCastError);
	// Null throws the same error as a wrong type, so one handler covers both.
	EXPECT_THROW(Cast<int>(nullptr), EventParamCastError);
	const auto tab = Cast<Tab, std::string>(EventParam<>::Hold(Tab::Shop, std::string("gold")));
	EXPECT_EQ(tab.item1, Tab::Shop);
	EXPECT_EQ(tab.item2, "gold");
}

TEST(EventParamTest, AHeldTupleIsACopyThatReadsDoNotChange)
{
	auto value = EventParam<>::Create(1, std::string("one"));
	const EventParamPtr held = EventParam<>::Wrap(value);
	value.item1 = 2;
	// Cast returns the tuple by value; changing this copy leaves the held one as it was.
	auto copy = Cast<int, std::string>(held);
	EXPECT_EQ(copy.item1, 1) << "holding copied the tuple";
	copy.item2 = "changed";
	EXPECT_EQ((Cast<int, std::string>(held).item2), "one");
}

TEST(EventParamTest, WrapPassesParameterObjectsAndNullThroughAndBoxesAnythingElse)
{
	const EventParamPtr pair = EventParam<>::Hold(1, 2);
	// The pointers are equal, so the object itself is passed through without a new box.
	EXPECT_EQ(EventParam<>::Wrap(pair), pair) << "an item that already is a parameter object is not nested";
	EXPECT_EQ(EventParam<>::Wrap(nullptr), nullptr);
	EXPECT_EQ(EventParam<>::Wrap(std::shared_ptr<Base>()), nullptr) << "a null handle gives no parameters";
	// An empty std::function compares equal to null and is treated like an empty handle.
	EXPECT_EQ(EventParam<>::Wrap(std::function<void()>()), nullptr);
	EXPECT_TRUE(IsType<int>(EventParam<>::Wrap(0))) << "a zero is a value, not null";
	EXPECT_TRUE(IsType<std::string>(EventParam<>::Wrap(std::string())));
}
