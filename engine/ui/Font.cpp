/*
 * Measures and renders lines of text with SDL_ttf, taking its faces from one cache keyed by pixel
 * size and style. Each query goes through Face, which starts the library and opens files on
 * demand. Width and Render split the text with FontFallback, so the measured width covers the same
 * runs that are drawn. Without a face, measurements fall back to simple values and Render gives
 * null.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/ui/FontFallback.h"

namespace Engine
{

namespace
{
constexpr int kMaxPixelSize = 512;
constexpr size_t kMaxOpenFaces = 48;

struct FontCache
{
	std::filesystem::path directory = "/usr/share/fonts/truetype/dejavu";
	std::map<std::pair<int, int>, TTF_Font*> faces;
	// Failures already logged: a face that cannot be opened is tried again on each request but
	// reported once.
	std::set<std::string> reported;
};

FontCache& Cache()
{
	static FontCache cache;
	return cache;
}

const char* FileOf(Font::Style style)
{
	switch (style)
	{
	case Font::Style::Bold:
		return "DejaVuSans-Bold.ttf";
	case Font::Style::Italic:
		return "DejaVuSans-Oblique.ttf";
	case Font::Style::BoldItalic:
		return "DejaVuSans-BoldOblique.ttf";
	default:
		return "DejaVuSans.ttf";
	}
}

// These bits are meant for the fallback faces; the main family has a separate file for each style
// and needs no synthetic bold or slant.
int TtfStyle(Font::Style style)
{
	switch (style)
	{
	case Font::Style::Bold:
		return TTF_STYLE_BOLD;
	case Font::Style::Italic:
		return TTF_STYLE_ITALIC;
	case Font::Style::BoldItalic:
		return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
	default:
		return TTF_STYLE_NORMAL;
	}
}

TTF_Font* Face(int pixelSize, Font::Style style)
{
	FontCache& cache = Cache();
	if (!TTF_WasInit() && TTF_Init() != 0)
	{
		if (cache.reported.insert("init").second)
			Log::Error(std::string("fonts unavailable: ") + TTF_GetError());
		return nullptr;
	}
	// Clamped before the key is made, so sizes 600 and 512 share one face.
	pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
	const auto key = std::make_pair(pixelSize, static_cast<int>(style));
	if (const auto found = cache.faces.find(key); found != cache.faces.end())
		return found->second;
	// A full cache is emptied whole, fallback faces included, so a face pointer must not be kept
	// across a later request for another size or style.
	if (cache.faces.size() >= kMaxOpenFaces)
		Font::Release();
	const std::filesystem::path file = cache.directory / FileOf(style);
	TTF_Font* face = TTF_OpenFont(file.string().c_str(), pixelSize);
	if (!face)
	{
		if (cache.reported.insert(file.string()).second)
			Log::Error("cannot open font '" + file.string() + "': " + TTF_GetError());
		return nullptr;
	}
	cache.faces.emplace(key, face);
	return face;
}
} // namespace

std::filesystem::path Font::Directory()
{
	return Cache().directory;
}

void Font::SetDirectory(std::filesystem::path directory)
{
	// The cache key does not include the directory, so faces from the old one have to go before
	// the change. Clearing the reports lets failures in the new directory be logged.
	Release();
	Cache().directory = std::move(directory);
	Cache().reported.clear();
}

bool Font::IsAvailable()
{
	return Face(16, Style::Regular) != nullptr;
}

int Font::Width(std::string_view text, int pixelSize, Style style)
{
	TTF_Font* face = Face(pixelSize, style);
	if (!face || text.empty())
		return 0;
	int width = 0;
	for (const FontFallback::Run& run : FontFallback::Split(text, face, pixelSize, TtfStyle(style)))
	{
		int runWidth = 0, height = 0;
		// The run is a view into a longer text, and the library needs a terminated string, hence
		// the copy.
		TTF_SizeUTF8(run.face, std::string(run.text).c_str(), &runWidth, &height);
		width += runWidth;
	}
	return width;
}

std::u32string Font::MissingGlyphs(std::string_view text, int pixelSize, Style style)
{
	TTF_Font* face = Face(pixelSize, style);
	return face ? FontFallback::Missing(text, face, pixelSize) : std::u32string(text.begin(), text.end());
}

int Font::LineHeight(int pixelSize, Style style)
{
	TTF_Font* face = Face(pixelSize, style);
	// The pixel size stands in for the line height when no face opens, so layout still gets a
	// usable number.
	return face ? TTF_FontLineSkip(face) : pixelSize;
}

int Font::Ascent(int pixelSize, Style style)
{
	TTF_Font* face = Face(pixelSize, style);
	return face ? TTF_FontAscent(face) : pixelSize;
}

int Font::GlyphHeight(int pixelSize, Style style)
{
	TTF_Font* face = Face(pixelSize, style);
	// The rendered lines can be a row taller than the font's height when a descender reaches the
	// descent line, so the descent line itself is counted.
	return face ? std::max(TTF_FontHeight(face), TTF_FontAscent(face) - TTF_FontDescent(face) + 1) : pixelSize;
}

SDL_Surface* Font::Render(std::string_view text, int pixelSize, Style style)
{
	TTF_Font* face = Face(pixelSize, style);
	if (!face || text.empty())
		return nullptr;
	const std::vector<FontFallback::Run> runs = FontFallback::Split(text, face, pixelSize, TtfStyle(style));
	// Text wholly in the main face is rendered in one call; mixed text, or text in a single
	// fallback face, is composed on the main face's baseline.
	if (runs.size() == 1 && runs.front().face == face)
		return TTF_RenderUTF8_Blended(face, std::string(text).c_str(), SDL_Color{255, 255, 255, 255});
	return FontFallback::Render(runs, face);
}

void Font::Release()
{
	FontFallback::Release();
	for (auto& [key, face] : Cache().faces)
		TTF_CloseFont(face);
	Cache().faces.clear();
}

void Font::Shutdown()
{
	// Faces must be closed while the library is still running, so this comes before TTF_Quit.
	Release();
	if (TTF_WasInit())
		TTF_Quit();
}

} // namespace Engine
