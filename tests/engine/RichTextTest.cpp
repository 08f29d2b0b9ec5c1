/*
 * Checks how markup becomes styled runs of text, how colours are read, and how input that is not a
 * valid tag falls back to plain text.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using namespace Engine;

TEST(RichTextTest, TagsNestAndStyleTheirRuns)
{
	// Each change of style starts a new run, and the inner colour run inherits bold from the tag
	// around it.
	const auto runs = RichText::Parse("a<b>b<color=#FF0000>c</color></b><size=20>d</size>");
	ASSERT_EQ(runs.size(), 4u);
	EXPECT_EQ(runs[0], (TextRun{"a"}));
	EXPECT_TRUE(runs[1].bold);
	EXPECT_FALSE(runs[1].color);
	EXPECT_TRUE(runs[2].bold);
	EXPECT_EQ(runs[2].color, Color::Red());
	EXPECT_FALSE(runs[3].bold);
	EXPECT_EQ(runs[3].size, 20.0f);
	EXPECT_EQ(RichText::Strip("<b>[AppRuntime]</b> Initialize"), "[AppRuntime] Initialize");
}

TEST(RichTextTest, ColoursInEveryWrittenForm)
{
	// Short forms double each digit, so #F00 is #FF0000; an eight-digit form ends in alpha.
	EXPECT_EQ(RichText::ParseColor("#4272BF"), Engine::Rgb(0x42, 0x72, 0xBF));
	EXPECT_EQ(RichText::ParseColor("#FF000080"), (Color{1, 0, 0, 128 / 255.0f}));
	EXPECT_EQ(RichText::ParseColor("#F00"), Color::Red());
	EXPECT_EQ(RichText::ParseColor("red"), Color::Red());
	EXPECT_FALSE(RichText::ParseColor("#GG0000"));
	EXPECT_FALSE(RichText::ParseColor("#12345"));
	EXPECT_EQ(RichText::Parse("<color=\"#00FF00\">g</color>")[0].color, Color::Green().WithAlpha(1.0f));
}

TEST(RichTextTest, MalformedTagsStayAsText)
{
	// A closing tag counts only if it matches the innermost open one: in "<b><i>x</b></i>" the
	// </b> meets an open <i> and stays as text, then </i> closes.
	const char* cases[][2] = {
	    {"1 < 2 > 0", "1 < 2 > 0"},
	    {"<color=#XYZ>x</color>", "<color=#XYZ>x</color>"},
	    {"a</b>", "a</b>"},
	    {"<b>open", "open"},
	    {"<size=-3>s</size>", "<size=-3>s</size>"},
	    {"<b><i>x</b></i>", "x</b>"},
	    {"<unknown>u", "<unknown>u"},
	    {"<", "<"},
	};
	for (const auto& [markup, shown] : cases)
		EXPECT_EQ(RichText::Strip(markup), shown) << markup;
	EXPECT_TRUE(RichText::Parse("<b>open")[0].bold) << "a tag left open runs to the end";
}
