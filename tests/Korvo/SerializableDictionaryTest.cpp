#include <gtest/gtest.h>

#include <string>

#include "Korvo/Save/JsonConvertHelper.h"
#include "Korvo/Save/SerializableDictionary.h"

using Korvo::SerializeDictionaryString;

TEST(SerializableDictionary, SaveAndLoadKeepsOrderAndDropsTheArrays)
{
	SerializeDictionaryString<int> saved;
	saved["b"] = 2;
	saved["a"] = 1;
	saved.OnBeforeSerialize();
	EXPECT_EQ(saved.GetKey(0), "b");
	EXPECT_EQ(saved.GetValue(1), 1);
	EXPECT_EQ(saved.GetKey(-1), "");
	EXPECT_EQ(saved.GetValue(2), 0);

	SerializeDictionaryString<int> loaded;
	loaded.m_keys = saved.m_keys;
	loaded.m_values = saved.m_values;
	ASSERT_TRUE(loaded.OnAfterDeserialize());
	EXPECT_EQ(loaded.Keys(), (std::vector<std::string>{"b", "a"}));
	EXPECT_EQ(loaded.GetKey(0), "");
	EXPECT_FALSE(loaded.m_keys.has_value());
}

TEST(SerializableDictionary, RepeatedStoredKeyKeepsTheLaterValue)
{
	SerializeDictionaryString<int> dictionary;
	dictionary.m_keys = std::vector<std::string>{"a", "b", "a"};
	dictionary.m_values = std::vector<int>{1, 2, 3};
	ASSERT_TRUE(dictionary.OnAfterDeserialize());
	EXPECT_EQ(dictionary.Count(), 2u);
	EXPECT_EQ(*dictionary.Find("a"), 3);
	EXPECT_EQ(dictionary.Keys().front(), "a");
}

TEST(SerializableDictionary, ArraysOfDifferentLengthsLeaveItAsItWas)
{
	SerializeDictionaryString<int> dictionary;
	dictionary["kept"] = 7;
	dictionary.m_keys = std::vector<std::string>{"a", "b"};
	dictionary.m_values = std::vector<int>{1};
	EXPECT_FALSE(dictionary.OnAfterDeserialize());
	EXPECT_EQ(dictionary.Keys(), std::vector<std::string>{"kept"});
	EXPECT_THROW(Korvo::JsonConvertHelper::DeserializeObject<SerializeDictionaryString<int>>(
	                 R"({"m_keys":["a","b"],"m_values":[1]})"),
	             std::invalid_argument);
}

TEST(SerializableDictionary, ReplacingAValueKeepsItsPlaceAndAddress)
{
	SerializeDictionaryString<std::string> dictionary;
	dictionary.Set("x", "one");
	const std::string* address = dictionary.Find("x");
	for (int i = 0; i < 100; ++i)
		dictionary.Add("k" + std::to_string(i), "v");
	EXPECT_FALSE(dictionary.Add("x", "ignored"));
	dictionary.Set("x", "two");
	EXPECT_EQ(dictionary.Find("x"), address);
	EXPECT_EQ(*address, "two");
	EXPECT_EQ(dictionary.Keys().front(), "x");

	auto copy = dictionary;
	copy.Set("x", "three");
	EXPECT_EQ(*dictionary.Find("x"), "two");
	EXPECT_EQ(copy.Count(), dictionary.Count());
}

TEST(SerializableDictionary, JsonFormIsTheParallelArrays)
{
	SerializeDictionaryString<int> dictionary;
	dictionary["z"] = 26;
	dictionary["a"] = 1;
	const std::string text = Korvo::JsonConvertHelper::SerializeObject(dictionary);
	EXPECT_EQ(text, R"({"m_keys":["z","a"],"m_values":[26,1]})");
	const auto back = Korvo::JsonConvertHelper::DeserializeObject<SerializeDictionaryString<int>>(text);
	EXPECT_EQ(back.Keys(), (std::vector<std::string>{"z", "a"}));
}
