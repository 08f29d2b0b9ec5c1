/*
 * Breaks styled runs into lines of measured pieces and either reports the block's size or paints
 * it into a bitmap. Measure and Render share one path: a Builder takes the runs in order, Finish
 * settles each line's height and baseline, and Extent sums up the block. Render then stamps each
 * word at its place, using the widths measured during the breaking. All lengths here are whole
 * pixels except the wrapping width, and text is UTF-8 handled as bytes.
 */
#include "engine/ui/TextLayout.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
struct Piece
{
	std::string text;
	int pixelSize = 14;
	Font::Style style = Font::Style::Regular;
	Color color;
	int width = 0;
	bool space = false;
};

struct Line
{
	std::vector<Piece> pieces;
	int width = 0;
	int height = 0;
	int ascent = 0;
	/// How far its glyphs reach below the line's top (descenders included).
	int glyphHeight = 0;
};

// A run can add bold or italic to the label's style but not take it away: a Bold base with an
// italic run gives BoldItalic.
Font::Style StyleOf(Font::Style base, const TextRun& run)
{
	const bool bold = run.bold || base == Font::Style::Bold || base == Font::Style::BoldItalic;
	const bool italic = run.italic || base == Font::Style::Italic || base == Font::Style::BoldItalic;
	return bold ? (italic ? Font::Style::BoldItalic : Font::Style::Bold)
	            : (italic ? Font::Style::Italic : Font::Style::Regular);
}

// Bytes in a UTF-8 character, judged by its first byte: 0xC3 gives 2, 0xE2 gives 3. A stray
// continuation byte counts as 1, so callers move forward even through malformed text.
size_t CharLength(unsigned char lead)
{
	if (lead < 0x80)
		return 1;
	if ((lead >> 5) == 0x6)
		return 2;
	if ((lead >> 4) == 0xE)
		return 3;
	if ((lead >> 3) == 0x1E)
		return 4;
	return 1;
}

// Collects pieces into lines, wrapping as they arrive. Call Add for each run in order, then Finish
// once, since it moves the lines out. The settings are held by reference and must outlive the
// builder.
class Builder
{
public:
	explicit Builder(const TextLayout::Settings& settings) : m_settings(settings)
	{
		m_basePixels = std::max(1, static_cast<int>(std::lround(settings.pixelSize)));
		// Opens the first line, so that m_lines.back() is valid from here on.
		NewLine();
	}

	void Add(const TextRun& run)
	{
		Piece style;
		// A tag's size is in label units and needs scaling, while the base size is already in
		// pixels: size 20 at a pixel scale of 1.5 gives 30.
		style.pixelSize =
		    run.size ? std::max(1, static_cast<int>(std::lround(*run.size * m_settings.pixelScale))) : m_basePixels;
		style.style = StyleOf(m_settings.style, run);
		style.color = run.color.value_or(m_settings.color);
		size_t at = 0;
		while (at < run.text.size())
		{
			const char c = run.text[at];
			if (c == '\n')
			{
				NewLine();
				++at;
				continue;
			}
			const bool space = c == ' ' || c == '\t';
			// Takes the longest stretch of all blanks or all non-blanks: "a  b" becomes "a", two
			// spaces, "b". Scanning bytes cannot cut a character, as UTF-8 uses no ASCII values
			// inside longer ones.
			size_t end = at;
			while (end < run.text.size() && run.text[end] != '\n' &&
			       ((run.text[end] == ' ' || run.text[end] == '\t') == space))
				++end;
			Piece piece = style;
			piece.text = run.text.substr(at, end - at);
			piece.space = space;
			AddPiece(std::move(piece));
			at = end;
		}
	}

	std::vector<Line> Finish()
	{
		for (Line& line : m_lines)
			Settle(line);
		return std::move(m_lines);
	}

private:
	bool Wraps() const { return m_settings.maxWidth > 0.0f; }

	void NewLine()
	{
		if (!m_lines.empty())
			TrimTrailingSpace(m_lines.back());
		m_lines.emplace_back();
	}

	static void TrimTrailingSpace(Line& line)
	{
		while (!line.pieces.empty() && line.pieces.back().space)
		{
			line.width -= line.pieces.back().width;
			line.pieces.pop_back();
		}
	}

	void AddPiece(Piece piece)
	{
		piece.width = Font::Width(piece.text, piece.pixelSize, piece.style);
		Line* line = &m_lines.back();
		if (piece.space)
		{
			if (Wraps() && line->pieces.empty() && m_lines.size() > 1)
				return; // a wrapped line does not start with the space it broke at
			Append(std::move(piece));
			return;
		}
		// Only words cause a break; a blank may run past the edge and is trimmed by NewLine. With
		// a limit of 100, a word of 60, a space of 10 and a word of 40 make 110, so the last word
		// moves down. The width check avoids leaving an empty line above a word that is too wide
		// anyway.
		if (Wraps() && line->width + piece.width > m_settings.maxWidth && line->width > 0)
		{
			NewLine();
			line = &m_lines.back();
		}
		if (Wraps() && piece.width > m_settings.maxWidth)
			return SplitWord(std::move(piece));
		Append(std::move(piece));
	}

	// A word wider than a line: as many characters per line as fit, at least one.
	void SplitWord(Piece piece)
	{
		size_t at = 0;
		while (at < piece.text.size())
		{
			size_t end = at + CharLength(static_cast<unsigned char>(piece.text[at]));
			while (end < piece.text.size())
			{
				const size_t next = end + CharLength(static_cast<unsigned char>(piece.text[end]));
				// Measures the whole stretch rather than adding up characters, since kerning can
				// make the two differ. At 30 pixels a character and a limit of 100, seven
				// characters split into 3, 3 and 1.
				const int width = Font::Width(piece.text.substr(at, next - at), piece.pixelSize, piece.style);
				if (m_lines.back().width + width > m_settings.maxWidth)
					break;
				end = next;
			}
			Piece part = piece;
			// The clamp matters when the text ends in a cut-off multi-byte character, whose stated
			// length reaches past the end.
			part.text = piece.text.substr(at, std::min(end, piece.text.size()) - at);
			part.width = Font::Width(part.text, part.pixelSize, part.style);
			if (m_lines.back().width > 0 && m_lines.back().width + part.width > m_settings.maxWidth)
				NewLine();
			Append(std::move(part));
			at = end;
			// The last part leaves its line open, so the text that follows continues beside it.
			if (at < piece.text.size())
				NewLine();
		}
	}

	void Append(Piece piece)
	{
		Line& line = m_lines.back();
		line.width += piece.width;
		line.pieces.push_back(std::move(piece));
	}

	void Settle(Line& line) const
	{
		int skip = 0;
		for (const Piece& piece : line.pieces)
		{
			skip = std::max(skip, Font::LineHeight(piece.pixelSize, piece.style));
			line.ascent = std::max(line.ascent, Font::Ascent(piece.pixelSize, piece.style));
		}
		// Needs the final ascent, hence a second pass. Pieces share a baseline: with ascents 24
		// and 12, the smaller one sits 12 pixels lower, and a glyph height of 15 then reaches down
		// to 27.
		for (const Piece& piece : line.pieces)
			line.glyphHeight = std::max(line.glyphHeight, line.ascent - Font::Ascent(piece.pixelSize, piece.style) +
			                                                  Font::GlyphHeight(piece.pixelSize, piece.style));
		// A blank line takes its height from the label's own font, so consecutive newlines still
		// leave a gap.
		if (line.pieces.empty())
		{
			skip = Font::LineHeight(m_basePixels, m_settings.style);
			line.ascent = Font::Ascent(m_basePixels, m_settings.style);
		}
		line.height = std::max(1, static_cast<int>(std::lround(skip * std::max(0.0f, m_settings.lineSpacing))));
	}

	const TextLayout::Settings& m_settings;
	int m_basePixels = 14;
	std::vector<Line> m_lines;
};

// Lays a white glyph image over the bitmap in `colour`; pieces never overlap, so the stronger
// coverage wins and edges keep their colour.
void Stamp(Bitmap& target, SDL_Surface* glyphs, int left, int top, Color colour)
{
	// The fixed format puts alpha in the fourth byte of each pixel. The converted copy is freed
	// here; the caller still owns `glyphs`.
	SDL_Surface* pixels = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
	if (!pixels)
		return;
	const Color32 tint = Color32::From(colour);
	for (int y = 0; y < pixels->h; ++y)
	{
		const uint8_t* row = static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch;
		for (int x = 0; x < pixels->w; ++x)
		{
			const int coverage = row[x * 4 + 3] * tint.a / 255;
			if (coverage == 0)
				continue;
			const Color32 under = target.GetPixel(left + x, top + y);
			if (under.a < coverage)
				target.SetPixel(left + x, top + y, {tint.r, tint.g, tint.b, static_cast<uint8_t>(coverage)});
		}
	}
	SDL_FreeSurface(pixels);
}
// Lays a ring of `radius` pixels in `colour` under the glyphs already in the bitmap: each pixel takes
// the strongest coverage within the radius, the glyphs staying on top.
void Outline(Bitmap& bitmap, int radius, Color colour)
{
	const int width = bitmap.Width(), height = bitmap.Height();
	// A snapshot of the glyphs' alpha, because the loop below writes to the bitmap it would
	// otherwise read, and the ring would grow from its own pixels.
	std::vector<uint8_t> coverage(static_cast<size_t>(width) * height);
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
			coverage[static_cast<size_t>(y) * width + x] = bitmap.GetPixel(x, y).a;
	const Color32 ring = Color32::From(colour);
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
		{
			int strongest = 0;
			for (int dy = -radius; dy <= radius; ++dy)
				for (int dx = -radius; dx <= radius; ++dx)
				{
					const int sx = x + dx, sy = y + dy;
					// The extra `radius` rounds the disc more fully: radius 1 allows 2, taking in
					// the diagonals, and radius 2 allows 6, taking (2,1) but not (2,2).
					if (dx * dx + dy * dy > radius * radius + radius || sx < 0 || sy < 0 || sx >= width || sy >= height)
						continue;
					strongest = std::max<int>(strongest, coverage[static_cast<size_t>(sy) * width + sx]);
				}
			const Color32 glyph = bitmap.GetPixel(x, y);
			// The ring fills only what the glyph leaves open: glyph alpha 51 gives 0.2, so a solid
			// ring adds 0.8 and soft edges blend into it.
			const float over = glyph.a / 255.0f, under = strongest * ring.a / 255.0f / 255.0f * (1.0f - over);
			const float alpha = over + under;
			// Also keeps `mix` from dividing by zero.
			if (alpha <= 0.0f)
				continue;
			const auto mix = [&](uint8_t top, uint8_t bottom)
			{ return static_cast<uint8_t>(std::lround((top * over + bottom * under) / alpha)); };
			bitmap.SetPixel(x, y,
			                {mix(glyph.r, ring.r), mix(glyph.g, ring.g), mix(glyph.b, ring.b),
			                 static_cast<uint8_t>(std::lround(alpha * 255.0f))});
		}
}

// Clear pixels round the glyphs: the outline's, and one more, so that a block drawn at a fraction
// of a pixel loses only empty edges, never the tails of its descenders.
int Padding(const TextLayout::Settings& settings)
{
	return std::max(0, settings.outline) + 1;
}

// The block's size: its widest line, and down to the lowest glyph, so that descenders of the last
// line (or of any line under a tight line spacing) are inside it.
TextLayout::Result Extent(const std::vector<Line>& lines)
{
	TextLayout::Result result;
	int top = 0;
	for (const Line& line : lines)
	{
		result.width = std::max(result.width, line.width);
		// A last line of height 10 starting at 10, with glyphs reaching 15, makes the block 25
		// high, not 20.
		result.height = std::max(result.height, top + std::max(line.height, line.glyphHeight));
		top += line.height;
	}
	return result;
}
} // namespace

TextLayout::Result TextLayout::Measure(const std::vector<TextRun>& runs, const Settings& settings)
{
	Builder builder(settings);
	for (const TextRun& run : runs)
		builder.Add(run);
	TextLayout::Result result = Extent(builder.Finish());
	// Mirrors the early return in Render, so both report the same size. Newlines alone have height
	// but no width and get no padding.
	if (result.width > 0 && result.height > 0)
	{
		result.padding = Padding(settings);
		result.width += 2 * result.padding;
		result.height += 2 * result.padding;
	}
	return result;
}

TextLayout::Result TextLayout::Render(const std::vector<TextRun>& runs, const Settings& settings)
{
	Builder builder(settings);
	for (const TextRun& run : runs)
		builder.Add(run);
	const std::vector<Line> lines = builder.Finish();
	Result result = Extent(lines);
	if (result.width <= 0 || result.height <= 0)
		return result;
	const int pad = Padding(settings);
	const int inner = result.width;
	result.padding = pad;
	result.width += 2 * pad;
	result.height += 2 * pad;
	result.bitmap = std::make_shared<Bitmap>(result.width, result.height);
	int top = pad;
	for (const Line& line : lines)
	{
		// Lines align within the widest line, not the wrapping width: with 100 inside, a line of
		// 60 shifts by 20 when centred and 40 when right-aligned.
		int x = pad;
		if (settings.align == Align::Center)
			x += (inner - line.width) / 2;
		else if (settings.align == Align::Right)
			x += inner - line.width;
		for (const Piece& piece : line.pieces)
		{
			if (!piece.space)
				if (SDL_Surface* glyphs = Font::Render(piece.text, piece.pixelSize, piece.style))
				{
					Stamp(*result.bitmap, glyphs, x, top + line.ascent - Font::Ascent(piece.pixelSize, piece.style),
					      piece.color);
					SDL_FreeSurface(glyphs);
				}
			// Advances for blanks and for pieces that gave no image too, so later words keep their
			// measured places.
			x += piece.width;
		}
		top += line.height;
	}
	if (pad > 0)
		Outline(*result.bitmap, pad, settings.outlineColor);
	result.bitmap->Touch();
	return result;
}

} // namespace Engine
