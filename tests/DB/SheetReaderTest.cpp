/*
 * Checks how CSV and TSV text is split into rows and cells, and which text is refused. Read
 * returns the parsed sheet and checks success or failure itself, while Row fetches one row for
 * comparison.
 */
#include <gtest/gtest.h>

#include "Korvo/DB/Tools/SheetReader.h"

using namespace Korvo::Table;

namespace
{
SheetFile Read(std::string_view text, SheetReader::Format format, bool expectOk = true)
{
	SheetFile sheet;
	TableErrors errors;
	EXPECT_EQ(SheetReader::Read("Test", text, format, sheet, errors), expectOk) << errors.Text();
	return sheet;
}

// A missing row gives a marker cell, so it cannot be mistaken for a blank line, which is a row
// with one empty cell.
std::vector<std::string> Row(const SheetFile& sheet, int index)
{
	const auto* row = sheet.grid.Find(index);
	return row ? *row : std::vector<std::string>{"<none>"};
}
} // namespace

TEST(SheetReader, CsvQuotesAndLineEnds)
{
	const auto sheet = Read("\xEF\xBB\xBFkey,list\r\nA,\"1,2\"\r\nB,\"say \"\"hi\"\"\"\n\"two\nlines\",x\nC,",
	                        SheetReader::Format::Csv);
	EXPECT_EQ(Row(sheet, 0), (std::vector<std::string>{"key", "list"}));
	EXPECT_EQ(Row(sheet, 1), (std::vector<std::string>{"A", "1,2"}));
	EXPECT_EQ(Row(sheet, 2), (std::vector<std::string>{"B", "say \"hi\""}));
	EXPECT_EQ(Row(sheet, 3), (std::vector<std::string>{"two\nlines", "x"}));
	EXPECT_EQ(Row(sheet, 4), (std::vector<std::string>{"C", ""}));
	EXPECT_EQ(sheet.lines, (std::vector<int>{1, 2, 3, 4, 6}));
}

TEST(SheetReader, TsvTakesQuotesLiterally)
{
	// The tab at the end of the first line opens one more, empty cell, but the final line break
	// starts no further row.
	const auto sheet = Read("a\t\"b,c\"\t\n\nd\n", SheetReader::Format::Tsv);
	EXPECT_EQ(Row(sheet, 0), (std::vector<std::string>{"a", "\"b,c\"", ""}));
	EXPECT_EQ(Row(sheet, 1), (std::vector<std::string>{""}));
	EXPECT_EQ(Row(sheet, 2), (std::vector<std::string>{"d"}));
	EXPECT_EQ(sheet.grid.Count(), 3u);
}

TEST(SheetReader, BrokenTextIsRefusedWithItsLine)
{
	SheetFile sheet;
	TableErrors errors;
	EXPECT_FALSE(SheetReader::Read("Unit", "a,b\nc,\"open", SheetReader::Format::Csv, sheet, errors));
	EXPECT_NE(errors.Text().find("sheet Unit"), std::string::npos) << errors.Text();
	TableErrors utf8;
	// The first byte announces a two-byte character and the next is no continuation byte.
	EXPECT_FALSE(SheetReader::Read("Unit", "a\nb\t\xC3\x28\n", SheetReader::Format::Tsv, sheet, utf8));
	EXPECT_NE(utf8.Text().find("line 2"), std::string::npos) << utf8.Text();
	EXPECT_TRUE(SheetReader::IsValidUtf8("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"));
	EXPECT_FALSE(SheetReader::IsValidUtf8("\xED\xA0\x80")); // a surrogate
	EXPECT_FALSE(SheetReader::IsValidUtf8("\xC0\xAF"));     // an overlong form
}
