#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;
struct SDL_Surface;

namespace Engine
{

/// The faces tried, in order, for the characters the main face lacks, so that Hangul, Kana and
/// CJK ideographs draw instead of boxes. The files are looked for where the system's font
/// packages put them; none found leaves such characters to the main face (boxes), said once in
/// the log.
class FontFallback
{
public:
	/// A stretch of text drawn with one face.
	struct Run
	{
		std::string_view text;
		_TTF_Font* face = nullptr;
	};

	/// The files tried when the program names none: the CJK faces of the Debian font packages.
	static std::vector<std::filesystem::path> KnownFiles();
	/// The files tried, in order (the existing ones of KnownFiles unless SetFiles says otherwise).
	static const std::vector<std::filesystem::path>& Files();
	static void SetFiles(std::vector<std::filesystem::path> files);

	/// `text` in runs: each character goes with `primary` when it has the glyph, else with the
	/// first fallback that has it, else with `primary`. The fallbacks are opened at `pixelSize`
	/// with the TTF style bits `style` (bold and italic are drawn by the library).
	static std::vector<Run> Split(std::string_view text, _TTF_Font* primary, int pixelSize, int style);
	/// The runs in white on transparent, side by side on `primary`'s baseline (so the text lines up
	/// with what the layout measured), or null; the caller frees the surface.
	static SDL_Surface* Render(const std::vector<Run>& runs, _TTF_Font* primary);
	/// The characters of `text` that neither `primary` nor any fallback draws.
	static std::u32string Missing(std::string_view text, _TTF_Font* primary, int pixelSize);
	/// Closes the fallback faces; they open again when next used.
	static void Release();
};

} // namespace Engine
