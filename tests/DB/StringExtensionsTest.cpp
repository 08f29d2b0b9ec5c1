/*
 * Pins down the edge cases of the text helpers and of the flag test, with small literal inputs and
 * their exact results.
 */
#include <gtest/gtest.h>

#include "Korvo/DB/FlagExtensions.h"
#include "Korvo/DB/StringExtensions.h"

using Korvo::Table::StringExtensions;

TEST(StringExtensionsTest, ToolTextHelpers)
{
	EXPECT_EQ(StringExtensions::UppercaseFirst("int"), "Int");
	EXPECT_EQ(StringExtensions::UppercaseFirst(""), "");
	// An empty text is reported as containing x, which a plain substring search would deny.
	EXPECT_TRUE(StringExtensions::Contains("", "x", StringExtensions::Comparison::Ordinal));
	EXPECT_TRUE(StringExtensions::Contains("Room", "", StringExtensions::Comparison::Ordinal));
	EXPECT_FALSE(StringExtensions::Contains("Room", "room", StringExtensions::Comparison::Ordinal));
	EXPECT_TRUE(StringExtensions::Contains("Room", "rOOm", StringExtensions::Comparison::IgnoreCase));

	// The path up to and including Resources/ is cut, and so is the extension. Without a Resources
	// folder just the file name is left.
	const std::pair<const char*, const char*> paths[] = {{"Assets/Art/Resources/Prefab/UI/Box.prefab", "Prefab/UI/Box"},
	                                                     {"Assets/Resources/Box.prefab", "Box"},
	                                                     {"Assets/Art/Box.prefab", "Box"},
	                                                     {"Box", "Box"}};
	for (const auto& [path, stripped] : paths)
		EXPECT_EQ(StringExtensions::StripAssetPath(path), stripped) << path;

	// The search ignores case, keeps the spelling of the text and marks the first match alone.
	EXPECT_EQ(StringExtensions::HighlightSubstring("Unit Schema: unit", "UNIT", "red"),
	          "<color=red>Unit</color> Schema: unit");
	EXPECT_EQ(StringExtensions::HighlightSubstring("Schema: x", "schema", "red"), "Schema: x")
	    << "no match inside the word Schema:";
	EXPECT_EQ(StringExtensions::HighlightSubstring("abc", "", "red"), "abc");
}

TEST(StringExtensionsTest, FlagsAreSetWhenEveryBitIs)
{
	enum class Bits : uint64_t
	{
		A = 1,
		B = 2,
		AB = 3,
		// Needs the 64-bit underlying type; a narrower mask would lose this bit.
		High = 1ull << 63,
	};
	using Korvo::Table::FlagExtensions;
	EXPECT_TRUE(FlagExtensions::IsSet(Bits::AB, Bits::A));
	// A is 1 and AB is 3: they share bit 1, which is not the whole of 3.
	EXPECT_FALSE(FlagExtensions::IsSet(Bits::A, Bits::AB));
	EXPECT_TRUE(FlagExtensions::IsSet(static_cast<Bits>(3ull | (1ull << 63)), Bits::High));
}
