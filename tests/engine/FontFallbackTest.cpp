// Text in the languages the demo offers draws with real glyphs, through the fallback faces.
#include <gtest/gtest.h>

#include <SDL.h>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontFallback.h"

using namespace Engine;

namespace
{
/// The number of pixels the text lights up.
int InkOf(const std::string& text)
{
	// The surface returned here is freed below. A failed render gives -1 and a blank one gives 0,
	// and both fail the lower bounds the tests set.
	SDL_Surface* surface = Font::Render(text, 32, Font::Style::Regular);
	if (!surface)
		return -1;
	int ink = 0;
	SDL_LockSurface(surface);
	const auto* pixels = static_cast<const Uint32*>(surface->pixels);
	for (int y = 0; y < surface->h; ++y)
		for (int x = 0; x < surface->w; ++x)
		{
			Uint8 r, g, b, a;
			// The pitch is in bytes and may exceed four times the width, so a row starts at y *
			// pitch / 4 pixels: with a width of 10 and a pitch of 48, row 2 starts at index 24,
			// not 20.
			SDL_GetRGBA(pixels[y * surface->pitch / 4 + x], surface->format, &r, &g, &b, &a);
			ink += a > 128 ? 1 : 0;
		}
	SDL_UnlockSurface(surface);
	SDL_FreeSurface(surface);
	return ink;
}

struct Line
{
	const char* language;
	std::string text;
};
const std::vector<Line> kLines{
    {"Korean", "언어 선택: 한국어, 일본어, 중국어(번체)"},
    {"Japanese", "言語を選択: 日本語、韓国語、中国語(繁体字) ひらがな カタカナ"},
    {"Chinese (Traditional)", "選擇語言: 繁體中文、韓文、日文、雲端存檔"},
    {"mixed", "Lv:10 가나다라마바사 English"},
};

class FontFallbackTest : public ::testing::Test
{
protected:
	// The file list is static state, so a test that empties it would otherwise leave later tests
	// without fallback faces.
	void TearDown() override { FontFallback::SetFiles(FontFallback::KnownFiles()); }
};
} // namespace

TEST_F(FontFallbackTest, EveryCharacterOfEachOfferedLanguageHasAGlyph)
{
	ASSERT_FALSE(FontFallback::Files().empty()) << "tools/packages.txt installs a CJK font";
	for (const Line& line : kLines)
	{
		EXPECT_TRUE(Font::MissingGlyphs(line.text, 32, Font::Style::Regular).empty()) << line.language;
		EXPECT_TRUE(Font::MissingGlyphs(line.text, 32, Font::Style::Bold).empty()) << line.language;
		EXPECT_GT(InkOf(line.text), 200) << line.language;
	}
	const std::string korean = "한국어";
	// Six characters must be wider than one and a half times three. Glyphs measured as zero would
	// compare 0 with 0 and fail.
	EXPECT_GT(Font::Width(korean + korean, 32, Font::Style::Regular),
	          Font::Width(korean, 32, Font::Style::Regular) * 3 / 2)
	    << "the fallback's glyphs are measured";
}

TEST_F(FontFallbackTest, WithoutACjkFontTextStillDrawsAndTheLogSaysWhy)
{
	FontFallback::SetFiles({});
	// The capture starts before the first lookup of Hangul, so a message from either call below
	// lands in it.
	LogCapture log;
	EXPECT_FALSE(Font::MissingGlyphs("한국어", 32, Font::Style::Regular).empty());
	EXPECT_GT(InkOf("OK 한국어"), 0) << "boxes, but drawn";
	EXPECT_TRUE(log.Contains("no font for Hangul")) << log.Text();
	EXPECT_TRUE(Font::MissingGlyphs("Plain English", 32, Font::Style::Regular).empty());
}
