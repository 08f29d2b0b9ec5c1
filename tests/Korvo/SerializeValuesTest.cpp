/*
 * Checks the serialisable value types against the engine and calendar values they convert to, and
 * pins down their stored JSON. Most cases go through JsonConvertHelper and compare the text
 * literally, so member names, their order and the number format are all part of the contract with
 * saved data. Reading is strict: a missing member, a fraction for an integer or a value outside
 * the range raises an exception instead of a default.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Korvo/Save/JObjectHelper.h"
#include "Korvo/Save/JsonConvertHelper.h"
#include "Korvo/Save/MyClass.h"
#include "Korvo/Save/ObscuredValueConverter.h"
#include "Korvo/Save/SerializeColor.h"
#include "Korvo/Save/SerializeDateTime.h"
#include "Korvo/Save/SerializeQuaternion.h"
#include "Korvo/Save/SerializeRengeInt.h"
#include "Korvo/Save/SerializeVector2.h"
#include "Korvo/Save/SerializeVector2Int.h"
#include "Korvo/Save/SerializeVector3.h"
#include "Korvo/Save/SerializeVector3Int.h"
#include "Korvo/Save/SerializeVector4.h"

using namespace Korvo;

TEST(SerializeVector, TwoDimensionalDropsAndRestoresZ)
{
	// The two-component type keeps x and y, so the 3 is lost on the way in and the conversion back
	// fills z with 0.
	const SerializeVector2 v(Engine::Vector3(1, 2, 3));
	const Engine::Vector3 back = v;
	EXPECT_EQ(back, Engine::Vector3(1, 2, 0));
}

TEST(SerializeVector, JsonKeepsFieldNamesInOrderAndFloatsShort)
{
	// 0.1f must come out with the fewest digits that read back as the same float; widened to
	// double first it would print as 0.10000000149011612. Whole numbers keep their ".0".
	EXPECT_EQ(JsonConvertHelper::SerializeObject(SerializeVector2(0.1f, 2)), R"({"x":0.1,"y":2.0})");
	EXPECT_EQ(JsonConvertHelper::SerializeObject(SerializeVector4(1, 2, 3, 4)), R"({"x":1.0,"y":2.0,"z":3.0,"w":4.0})");
	EXPECT_EQ(JsonConvertHelper::SerializeObject(SerializeColor(1, 0.5f, 0, 1)),
	          R"({"r":1.0,"g":0.5,"b":0.0,"a":1.0})");

	const auto v3 = JsonConvertHelper::DeserializeObject<SerializeVector3>(R"({"x":0.1,"y":-2.5,"z":3})");
	EXPECT_EQ(v3, SerializeVector3(0.1f, -2.5f, 3.0f));
	// Absent members are an error; y and z do not fall back to 0.
	EXPECT_THROW(JsonConvertHelper::DeserializeObject<SerializeVector3>(R"({"x":1})"), nlohmann::json::exception);
}

TEST(SerializeDateTime, OneDayOfTicks)
{
	// A tick is 100 ns, so a day is 86400 s times 10'000'000 ticks.
	const SerializeDateTime day(864'000'000'000);
	EXPECT_DOUBLE_EQ(day.TotalHours(), 24.0);
	EXPECT_EQ(day.Days(), 1);
	EXPECT_DOUBLE_EQ(day.TotalDays(), 1.0);
	EXPECT_DOUBLE_EQ(day.TotalMinutes(), 1440.0);
	EXPECT_DOUBLE_EQ(day.TotalSeconds(), 86400.0);
}

TEST(SerializeDateTime, CalendarAndArithmetic)
{
	// 0001-01-01 was a Monday; 1970-01-01 a Thursday.
	EXPECT_EQ(SerializeDateTime(0).DayOfWeek(), std::chrono::Monday);
	const SerializeDateTime epoch(SerializeDateTime::UnixEpochTicks);
	EXPECT_EQ(epoch.ToDateTime().time_since_epoch().count(), 0);
	EXPECT_EQ(epoch.DayOfWeek(), std::chrono::Thursday);

	const TimeSpan hour = std::chrono::hours(1);
	// One hour is 3600 s times 10'000'000, that is 36'000'000'000 ticks.
	EXPECT_EQ(SerializeDateTime(epoch + hour).Ticks, epoch.Ticks + 36'000'000'000);
	EXPECT_EQ(SerializeDateTime(epoch - hour).Ticks, epoch.Ticks - 36'000'000'000);
	EXPECT_EQ(SerializeDateTime(epoch + hour) - epoch, hour);
	EXPECT_EQ((epoch.ToDateTime() + hour) - epoch, hour);
	// An added SerializeDateTime counts as a span of its ticks, here 5, and not as a date.
	EXPECT_EQ(SerializeDateTime(epoch.ToDateTime() + SerializeDateTime(5)).Ticks, epoch.Ticks + 5);
}

TEST(SerializeDateTime, TicksOutsideTheCalendarThrow)
{
	// The range check belongs to ToDateTime: the JSON test below holds the int64 maximum in a
	// SerializeDateTime without an error. MaxTicks itself still converts, so the upper bound is
	// inclusive.
	EXPECT_THROW(SerializeDateTime(-1).ToDateTime(), std::out_of_range);
	EXPECT_THROW(SerializeDateTime(SerializeDateTime::MaxTicks + 1).ToDateTime(), std::out_of_range);
	EXPECT_NO_THROW(SerializeDateTime(SerializeDateTime::MaxTicks).ToDateTime());
}

TEST(SerializeDateTime, JsonKeepsEvery64BitTick)
{
	// Beyond 2^53, where a double would round the count.
	const SerializeDateTime time(638'000'000'000'000'001);
	const std::string text = JsonConvertHelper::SerializeObject(time);
	EXPECT_EQ(text, R"({"Ticks":638000000000000001})");
	EXPECT_EQ(JsonConvertHelper::DeserializeObject<SerializeDateTime>(text), time);
	// The extreme value shows that the count is written and parsed as an integer the whole way.
	const SerializeDateTime largest(std::numeric_limits<int64_t>::max());
	EXPECT_EQ(JsonConvertHelper::DeserializeObject<SerializeDateTime>(JsonConvertHelper::SerializeObject(largest)),
	          largest);
}

TEST(SerializeIntegerValues, ConvertToEngineValuesAndKeepStoredNames)
{
	const Engine::Vector2Int cell = SerializeVector2Int(Engine::Vector2Int{3, -4});
	EXPECT_EQ(cell, (Engine::Vector2Int{3, -4}));
	const Engine::RangeInt range = SerializeRengeInt(Engine::RangeInt{5, 7});
	EXPECT_EQ(range.End(), 12);
	const Engine::Quaternion rotation = SerializeQuaternion(Engine::Quaternion::Euler(0, 0, 90));
	EXPECT_FLOAT_EQ(rotation.z, Engine::Quaternion::Euler(0, 0, 90).z);

	// Each row pairs the written text with the exact text expected. Saved data uses these member
	// names, "langth" included, so renaming one would make existing saves unreadable.
	const struct
	{
		std::string text;
		std::string expected;
	} cases[] = {
	    {JsonConvertHelper::SerializeObject(SerializeVector2Int(1, -2)), R"({"x":1,"y":-2})"},
	    {JsonConvertHelper::SerializeObject(SerializeVector3Int(1, 2, 3)), R"({"x":1,"y":2,"z":3})"},
	    {JsonConvertHelper::SerializeObject(SerializeRengeInt(4, 9)), R"({"start":4,"langth":9})"},
	    {JsonConvertHelper::SerializeObject(SerializeQuaternion(0, 0, 0.5f, 1)),
	     R"({"x":0.0,"y":0.0,"z":0.5,"w":1.0})"},
	    {JsonConvertHelper::SerializeObject(MyClass{7, "seven"}), R"({"i":7,"str":"seven"})"},
	    {JObjectHelper::FromObject(MyClass{7, "seven"}).dump(), R"({"i":7,"str":"seven"})"},
	};
	for (const auto& c : cases)
		EXPECT_EQ(c.text, c.expected);

	EXPECT_EQ(JsonConvertHelper::DeserializeObject<SerializeRengeInt>(R"({"start":-1,"langth":3})"),
	          SerializeRengeInt(-1, 3));
	EXPECT_EQ(JsonConvertHelper::DeserializeObject<SerializeVector3Int>(R"({"x":1,"y":2,"z":3})"),
	          SerializeVector3Int(1, 2, 3));
	EXPECT_THROW(JsonConvertHelper::DeserializeObject<SerializeVector2Int>(R"({"x":1.5,"y":2})"), std::out_of_range)
	    << "a fraction is no integer coordinate";
	// 3000000000 is above the int maximum of 2147483647 and must be refused, not wrapped to a
	// negative start.
	EXPECT_THROW(JsonConvertHelper::DeserializeObject<SerializeRengeInt>(R"({"start":3000000000,"langth":2})"),
	             std::out_of_range);
	// A missing member raises the JSON library's exception, while a number that does not fit
	// raises std::out_of_range; callers that catch one do not catch the other.
	EXPECT_THROW(JsonConvertHelper::DeserializeObject<MyClass>(R"({"i":1})"), nlohmann::json::exception);
}

TEST(ObscuredValueConverter, ConvertsNoTypeOfOurs)
{
	const ObscuredValueConverter& shared = JsonConvertHelper::Converter();
	EXPECT_EQ(&shared, &JsonConvertHelper::Converter()) << "one converter for every call";
	EXPECT_FALSE(shared.CanConvert(typeid(int)));
	EXPECT_FALSE(shared.CanConvert(typeid(SerializeVector2)));
}
