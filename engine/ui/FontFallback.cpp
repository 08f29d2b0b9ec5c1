/*
 * Chooses a face for each character and joins the pieces of a mixed line into one surface. Split
 * decodes the UTF-8 text and asks FaceFor about each code point, which opens fallback files only
 * when a character needs them. Render then draws the runs that Split produced. The file list and
 * the opened faces share one cache, in which faces refer to files by index, so the two have to
 * change together.
 */
#include "engine/ui/FontFallback.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <map>
#include <optional>
#include <system_error>
#include <tuple>

#include "engine/Log.h"

namespace Engine
{

namespace
{
struct FallbackCache
{
	// Unset means the disk has not been searched yet; an empty list means that no file was found
	// or given.
	std::optional<std::vector<std::filesystem::path>> files;
	/// (file index, pixel size, style) to face; a file that does not open is kept as null.
	std::map<std::tuple<size_t, int, int>, TTF_Font*> faces;
	bool reportedNone = false;
};

FallbackCache& Cache()
{
	static FallbackCache cache;
	return cache;
}

/// The next code point of UTF-8 text from `at`, which moves past it; a malformed byte counts as
/// one character of its own.
char32_t NextCodePoint(std::string_view text, size_t& at)
{
	// Read as unsigned, since a signed char of 0x80 or more would spoil the comparisons and shifts
	// below.
	const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
	const unsigned char lead = byte(at);
	const size_t length = lead < 0x80           ? 1
	                      : (lead >> 5) == 0x6  ? 2
	                      : (lead >> 4) == 0xE  ? 3
	                      : (lead >> 3) == 0x1E ? 4
	                                            : 1;
	// A sequence cut off by the end of the text is taken byte by byte, which also keeps the loop
	// below from reading past the end.
	if (length == 1 || at + length > text.size())
	{
		++at;
		return lead;
	}
	// The mask strips the length bits from the lead byte, and each further byte adds six bits: ED
	// 95 9C starts as 0xD, becomes 0x355, then 0xD55C.
	char32_t code = lead & (0x7F >> length);
	for (size_t i = 1; i < length; ++i)
		code = (code << 6) | (byte(at + i) & 0x3F);
	at += length;
	return code;
}

TTF_Font* FallbackFace(size_t index, int pixelSize, int style)
{
	FallbackCache& cache = Cache();
	const auto key = std::make_tuple(index, pixelSize, style);
	if (const auto found = cache.faces.find(key); found != cache.faces.end())
		return found->second;
	const std::filesystem::path& file = FontFallback::Files()[index];
	TTF_Font* face = TTF_OpenFont(file.string().c_str(), pixelSize);
	if (face)
		TTF_SetFontStyle(face, style);
	else
		Log::Error("cannot open fallback font '" + file.string() + "': " + TTF_GetError());
	// A failed open is stored as null too, so it is neither retried nor logged again for this size
	// and style until Release.
	cache.faces.emplace(key, face);
	return face;
}

/// The face that draws `code`: `primary` when it has the glyph, else the first fallback that
/// has it; null when none does.
TTF_Font* FaceFor(char32_t code, TTF_Font* primary, int pixelSize, int style)
{
	// ASCII goes straight to the main face without a glyph lookup, which spares ordinary text any
	// search.
	if (code < 0x80 || TTF_GlyphIsProvided32(primary, code))
		return primary;
	const auto& files = FontFallback::Files();
	if (files.empty() && !Cache().reportedNone)
	{
		Cache().reportedNone = true;
		Log::Warning("no font for Hangul, Kana or CJK ideographs was found (the package fonts-wqy-microhei "
		             "has one); such characters show as boxes");
	}
	for (size_t i = 0; i < files.size(); ++i)
		if (TTF_Font* face = FallbackFace(i, pixelSize, style); face && TTF_GlyphIsProvided32(face, code))
			return face;
	return nullptr;
}
} // namespace

std::vector<std::filesystem::path> FontFallback::KnownFiles()
{
	return {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
	        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
	        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"};
}

const std::vector<std::filesystem::path>& FontFallback::Files()
{
	FallbackCache& cache = Cache();
	if (!cache.files)
	{
		cache.files.emplace();
		// With an error code, a path that cannot be examined counts as absent instead of throwing.
		std::error_code error;
		for (std::filesystem::path& file : KnownFiles())
			if (std::filesystem::exists(file, error))
				cache.files->push_back(std::move(file));
	}
	return *cache.files;
}

void FontFallback::SetFiles(std::vector<std::filesystem::path> files)
{
	// Cached faces are keyed by position in the old list, and would be taken for the new files if
	// they stayed.
	Release();
	Cache().files = std::move(files);
	Cache().reportedNone = false;
}

std::vector<FontFallback::Run> FontFallback::Split(std::string_view text, TTF_Font* primary, int pixelSize, int style)
{
	std::vector<Run> runs;
	size_t runStart = 0;
	for (size_t at = 0; at < text.size();)
	{
		const size_t start = at;
		TTF_Font* face = FaceFor(NextCodePoint(text, at), primary, pixelSize, style);
		// No face has the glyph, so the main one draws its box and the character still takes up
		// space.
		if (!face)
			face = primary;
		if (runs.empty() || runs.back().face != face)
		{
			runStart = start;
			runs.push_back({{}, face});
		}
		// The run is extended to the end of the current character. In two Latin letters followed
		// by a three-byte Hangul syllable, the runs cover bytes 0 to 2 and 2 to 5. They are views,
		// so the caller's text must outlive them.
		runs.back().text = text.substr(runStart, at - runStart);
	}
	return runs;
}

SDL_Surface* FontFallback::Render(const std::vector<Run>& runs, TTF_Font* primary)
{
	std::vector<SDL_Surface*> pieces;
	// SDL_ttf gives the descent as a negative number; it is negated here to count rows below the
	// baseline.
	int width = 0, descent = -TTF_FontDescent(primary);
	for (const Run& run : runs)
	{
		pieces.push_back(
		    TTF_RenderUTF8_Blended(run.face, std::string(run.text).c_str(), SDL_Color{255, 255, 255, 255}));
		width += pieces.back() ? pieces.back()->w : 0;
		descent = std::max(descent, -TTF_FontDescent(run.face));
	}
	const int ascent = TTF_FontAscent(primary);
	// The size is known only once every piece is rendered. The width is at least 1, so a line
	// whose pieces all failed still asks for a valid surface.
	SDL_Surface* line =
	    SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888);
	int x = 0;
	for (size_t i = 0; i < pieces.size(); ++i)
	{
		if (!pieces[i])
			continue;
		if (line)
		{
			// Copied, not blended: the pieces do not overlap and keep their own coverage.
			SDL_SetSurfaceBlendMode(pieces[i], SDL_BLENDMODE_NONE);
			// Lowers each piece until its baseline meets the main one: with a main ascent of 15
			// and a fallback ascent of 13, the piece starts at row 2.
			SDL_Rect at{x, ascent - TTF_FontAscent(runs[i].face), pieces[i]->w, pieces[i]->h};
			SDL_BlitSurface(pieces[i], nullptr, line, &at);
		}
		x += pieces[i]->w;
		// Pieces are freed even when the line could not be created, in which case null is
		// returned.
		SDL_FreeSurface(pieces[i]);
	}
	return line;
}

std::u32string FontFallback::Missing(std::string_view text, TTF_Font* primary, int pixelSize)
{
	std::u32string missing;
	for (size_t at = 0; at < text.size();)
	{
		const char32_t code = NextCodePoint(text, at);
		// A character that occurs twice without a face is listed twice.
		if (!FaceFor(code, primary, pixelSize, TTF_STYLE_NORMAL))
			missing.push_back(code);
	}
	return missing;
}

void FontFallback::Release()
{
	for (auto& [key, face] : Cache().faces)
		if (face)
			TTF_CloseFont(face);
	// Forgets the failed opens as well, so those files are tried again at the next use.
	Cache().faces.clear();
}

} // namespace Engine
