#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace Engine
{

/// Lays styled runs out in lines and renders them into a bitmap, in pixels.
class TextLayout
{
public:
	enum class Align
	{
		Left,
		Center,
		Right,
	};
	struct Settings
	{
		/// Pixel size of text without a <size> tag.
		float pixelSize = 14.0f;
		/// Pixels per label unit, for <size> tags.
		float pixelScale = 1.0f;
		Font::Style style = Font::Style::Regular;
		/// Colour of runs without a <color> tag.
		Color color = Color::White();
		/// Lines break at spaces to stay within this many pixels; 0 or less for no wrapping.
		float maxWidth = 0.0f;
		float lineSpacing = 1.0f;
		Align align = Align::Left;
		/// Pixels of outline drawn round the glyphs (0 for none), so that text reads over any
		/// ground; the block grows by this much on every side.
		int outline = 0;
		Color outlineColor = Color::Black();
	};
	struct Result
	{
		std::shared_ptr<Bitmap> bitmap; // null when there is nothing to draw
		int width = 0;
		int height = 0;
		/// Clear pixels on each side (the outline's and a margin), included in width and height.
		int padding = 0;
	};

	static Result Render(const std::vector<TextRun>& runs, const Settings& settings);
	/// The pixel size of the laid-out block without rendering it.
	static Result Measure(const std::vector<TextRun>& runs, const Settings& settings);
};

} // namespace Engine
