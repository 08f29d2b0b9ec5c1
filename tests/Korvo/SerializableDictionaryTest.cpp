/*
 * Checks a dictionary that keeps the order of insertion and is saved as two parallel arrays, one
 * of keys and one of values. OnBeforeSerialize fills the arrays from the entries, and
 * OnAfterDeserialize rebuilds the entries from the arrays and then drops them. The JSON helper
 * makes the same trip through text. Variants that store a value in another form, such as colour
 * arrays, sprites and fonts, are taken through it too.
 */
#include <gtest/gtest.h>

#include <string>

#include "Korvo/Save/ColorArrayStorage.h"
#include "Korvo/Save/JsonConvertHelper.h"
#include "Korvo/Save/SerializableDictionary.h"
#include "Korvo/Save/SerializeDictionaryStringFontAsset.h"
#include "Korvo/Save/SerializeDictionaryStringSprite.h"
#include "engine/render/DefaultSprites.h"

using Korvo::SerializeDictionaryString;

TEST(SerializableDictionary, SaveAndLoadKeepsOrderAndDropsTheArrays)
{
	SerializeDictionaryString<int> saved;
	// Added out of alphabetical order, so the checks below can tell insertion order from sorted
	// order.
	saved["b"] = 2;
	saved["a"] = 1;
	saved.OnBeforeSerialize();
	EXPECT_EQ(saved.GetKey(0), "b");
	EXPECT_EQ(saved.GetValue(1), 1);
	// An index outside the arrays, below or above, gives a default value and doesn't throw.
	EXPECT_EQ(saved.GetKey(-1), "");
	EXPECT_EQ(saved.GetValue(2), 0);

	SerializeDictionaryString<int> loaded;
	// Only the arrays are copied, which puts the second dictionary in the state it has just after
	// its fields were read.
	loaded.m_keys = saved.m_keys;
	loaded.m_values = saved.m_values;
	ASSERT_TRUE(loaded.OnAfterDeserialize());
	EXPECT_EQ(loaded.Keys(), (std::vector<std::string>{"b", "a"}));
	// GetKey reads the stored arrays and not the entries. They are gone after the load, so it
	// gives an empty key although two entries exist.
	EXPECT_EQ(loaded.GetKey(0), "");
	EXPECT_FALSE(loaded.m_keys.has_value());
}

TEST(SerializableDictionary, RepeatedStoredKeyKeepsTheLaterValue)
{
	SerializeDictionaryString<int> dictionary;
	// The third pair repeats "a": the entry keeps its first place and takes the later value, which
	// leaves a = 3 and b = 2.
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
	// The lengths are compared before any entry is touched, so a bad load doesn't wipe or half
	// fill the dictionary.
	EXPECT_FALSE(dictionary.OnAfterDeserialize());
	EXPECT_EQ(dictionary.Keys(), std::vector<std::string>{"kept"});
	// On the direct call a mismatch is a false result. Through the JSON helper the same data
	// throws, so a caller has to be ready for that.
	EXPECT_THROW(Korvo::JsonConvertHelper::DeserializeObject<SerializeDictionaryString<int>>(
	                 R"({"m_keys":["a","b"],"m_values":[1]})"),
	             std::invalid_argument);
}

TEST(SerializableDictionary, ReplacingAValueKeepsItsPlaceAndAddress)
{
	SerializeDictionaryString<std::string> dictionary;
	dictionary.Set("x", "one");
	const std::string* address = dictionary.Find("x");
	// A hundred more entries give the storage every chance to grow and move. The pointer taken
	// above has to stay valid through it.
	for (int i = 0; i < 100; ++i)
		dictionary.Add("k" + std::to_string(i), "v");
	// Add leaves an existing key alone and returns false, while Set replaces the value in place.
	EXPECT_FALSE(dictionary.Add("x", "ignored"));
	dictionary.Set("x", "two");
	EXPECT_EQ(dictionary.Find("x"), address);
	EXPECT_EQ(*address, "two");
	EXPECT_EQ(dictionary.Keys().front(), "x");

	auto copy = dictionary;
	// A copy has values of its own. If the two shared them, the original would now read "three".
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

TEST(SerializableDictionary, StorageFormWrapsEachStoredValue)
{
	Korvo::SerializeDictionaryColorArray<std::string> palettes;
	palettes["fire"] = {Korvo::SerializeColor(1, 0, 0, 1), Korvo::SerializeColor(1, 0.5f, 0, 1)};
	palettes["none"] = {};
	palettes.OnBeforeSerialize();
	ASSERT_TRUE(palettes.m_values);
	// The stored form wraps the colours in a record with a data field. GetValue takes them out
	// again, so callers see the plain array.
	EXPECT_EQ((*palettes.m_values)[0].data.size(), 2u) << "the array is held in the record's data";
	EXPECT_EQ(palettes.GetValue(0)[1], Korvo::SerializeColor(1, 0.5f, 0, 1));
	// Past the end the default is an empty array.
	EXPECT_TRUE(palettes.GetValue(5).empty());

	const std::string text = Korvo::JsonConvertHelper::SerializeObject(palettes);
	EXPECT_EQ(text, R"({"m_keys":["fire","none"],"m_values":[{"data":[{"r":1.0,"g":0.0,"b":0.0,"a":1.0},)"
	                R"({"r":1.0,"g":0.5,"b":0.0,"a":1.0}]},{"data":[]}]})");
	const auto back =
	    Korvo::JsonConvertHelper::DeserializeObject<Korvo::SerializeDictionaryColorArray<std::string>>(text);
	// Checked for null first, because the next line reads through the pointer.
	ASSERT_NE(back.Find("fire"), nullptr);
	EXPECT_EQ(*back.Find("fire"), *palettes.Find("fire"));
	EXPECT_FALSE(back.m_values) << "the arrays are dropped after the load";
}

TEST(SerializableDictionary, SpritesAreStoredByNameAndFontsByStyle)
{
	Korvo::SerializeDictionaryStringSprite sprites;
	sprites["dot"] = Engine::DefaultSprites::Get("Circle");
	// A null sprite is a valid value: it is written as an empty name and reads back as null, and
	// its key is kept.
	sprites["gone"] = nullptr;
	const std::string text = Korvo::JsonConvertHelper::SerializeObject(sprites);
	EXPECT_EQ(text, R"({"m_keys":["dot","gone"],"m_values":["Circle",""]})");
	const auto back = Korvo::JsonConvertHelper::DeserializeObject<Korvo::SerializeDictionaryStringSprite>(
	    R"({"m_keys":["dot","gone","unknown"],"m_values":["Circle","","NoSuchSprite"]})");
	EXPECT_EQ(*back.Find("dot"), Engine::DefaultSprites::Get("Circle"));
	// Find returns the address of the stored sprite pointer, so reading through it shows that the
	// key is present and that its value is null.
	EXPECT_EQ(*back.Find("gone"), nullptr);
	EXPECT_EQ(*back.Find("unknown"), nullptr) << "a name no atlas has reads as no sprite";

	Korvo::SerializeDictionaryStringFontAsset fonts;
	// A font is held as a style, and the trip through JSON has to bring back the same one.
	fonts["title"] = Engine::Font::Style::Bold;
	const auto fontsBack = Korvo::JsonConvertHelper::DeserializeObject<Korvo::SerializeDictionaryStringFontAsset>(
	    Korvo::JsonConvertHelper::SerializeObject(fonts));
	EXPECT_EQ(*fontsBack.Find("title"), Engine::Font::Style::Bold);
}
