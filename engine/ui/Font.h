#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace Engine
{

/// The DejaVu Sans family at any pixel size, opened on first use and kept. Characters it lacks
/// (Hangul, Kana, CJK ideographs) are drawn with the faces of FontFallback.
class Font
{
public:
	enum class Style
	{
		Regular,
		Bold,
		Italic,
		BoldItalic,
	};

	/// "/usr/share/fonts/truetype/dejavu" unless SetDirectory says otherwise.
	static std::filesystem::path Directory();
	static void SetDirectory(std::filesystem::path directory);
	/// The regular face can be opened.
	static bool IsAvailable();

	/// Width in pixels of a line of UTF-8 text.
	static int Width(std::string_view text, int pixelSize, Style style);
	/// The characters of the text that no face draws (they show as boxes).
	static std::u32string MissingGlyphs(std::string_view text, int pixelSize, Style style);
	/// Distance from one baseline to the next.
	static int LineHeight(int pixelSize, Style style);
	static int Ascent(int pixelSize, Style style);
	/// Pixels from the top of the highest glyph to the bottom of the lowest descender; a line's
	/// rendered glyphs are this tall, which can be more than the line height.
	static int GlyphHeight(int pixelSize, Style style);
	/// The text in white on transparent, or null; the caller frees the surface.
	static SDL_Surface* Render(std::string_view text, int pixelSize, Style style);
	/// Closes every open face.
	static void Release();
	/// Closes the faces and the font library; they open again when next used.
	static void Shutdown();
};

} // namespace Engine
