/*
 * Renders a label's text once into a bitmap at its on-screen pixel size, then draws that bitmap as
 * a quad until something that shapes it changes. Populate gathers those inputs into a Cache, goes
 * through TextLayout again when they differ from the stored ones, and aligns the block in the
 * rectangle. DrawnSize reads the same cache and so depends on an earlier Populate, while
 * PreferredSize measures afresh.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace Engine
{

namespace
{
// Scale steps, so tiny changes of the on-screen scale do not render the text again.
constexpr float kScaleSteps = 64.0f;

TextLayout::Align HorizontalOf(TextAnchor anchor)
{
	// The anchors run row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives Right, and
	// 5 / 3 = 1 in Populate gives the middle row.
	const int column = static_cast<int>(anchor) % 3;
	return column == 0 ? TextLayout::Align::Left : (column == 1 ? TextLayout::Align::Center : TextLayout::Align::Right);
}

std::vector<TextRun> RunsOf(const std::string& text, bool rich)
{
	return rich ? RichText::Parse(text) : std::vector<TextRun>{TextRun{text}};
}
} // namespace

// Compares the inputs of a render, not its results (sprite, bitmap size, padding). Vertical
// alignment is left out because it only moves the finished block. A new setting that changes the
// pixels must be added here, or labels keep a stale bitmap.
bool Text::Cache::operator==(const Cache& other) const
{
	return text == other.text && fontSize == other.fontSize && scale == other.scale && width == other.width &&
	       style == other.style && HorizontalOf(alignment) == HorizontalOf(other.alignment) &&
	       richText == other.richText && lineSpacing == other.lineSpacing && outline == other.outline &&
	       outlineColor == other.outlineColor && color == other.color;
}

Vector2 Text::PreferredSize() const
{
	TextLayout::Settings settings;
	settings.pixelSize = fontSize;
	settings.style = fontStyle;
	settings.lineSpacing = lineSpacing;
	const TextLayout::Result size = TextLayout::Measure(RunsOf(text, richText), settings);
	// The glyphs' own extent, without the clear margin round them.
	return {static_cast<float>(size.width - 2 * size.padding), static_cast<float>(size.height - 2 * size.padding)};
}

Vector2 Text::DrawnSize() const
{
	if (!m_cached || m_cache.scale <= 0)
		return {};
	// The cached scale counts steps of 1/64: 96 steps are 1.5 pixels per unit, so a 150-pixel
	// bitmap is 100 units wide.
	const float scale = m_cache.scale / kScaleSteps;
	return {m_cache.bitmapWidth / scale, m_cache.bitmapHeight / scale};
}

void Text::Populate(UIDrawContext& context)
{
	const RectTransform* transform = GetRectTransform();
	const Color final = FinalColor(context.alpha);
	if (!transform || text.empty() || final.a <= 0.0f)
		return;
	const Rect rect = transform->GetRect();
	const float scale = std::round(context.PixelScale(*transform) * kScaleSteps) / kScaleSteps;
	Cache wanted;
	wanted.text = text;
	wanted.fontSize = fontSize;
	wanted.scale = static_cast<int>(scale * kScaleSteps);
	// 0 means no wrapping. Rounding down keeps lines inside the rectangle: 100.5 units at scale
	// 1.5 are 150.75 pixels, wrapped at 150.
	wanted.width = wrap ? static_cast<int>(std::floor(rect.width * scale)) : 0;
	wanted.style = fontStyle;
	wanted.alignment = alignment;
	wanted.richText = richText;
	wanted.lineSpacing = lineSpacing;
	wanted.outline = outlineWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(outlineWidth * scale))) : 0;
	wanted.outlineColor = Color32::From(outlineColor);
	// Opacity stays out of the key and is applied to the quad below, so a fading label is not
	// rendered again.
	wanted.color = Color32::From(final.WithAlpha(1.0f));
	if (!m_cached || !(wanted == m_cache))
	{
		TextLayout::Settings settings;
		settings.pixelSize = fontSize * scale;
		settings.pixelScale = scale;
		settings.style = fontStyle;
		settings.color = final.WithAlpha(1.0f);
		settings.maxWidth = static_cast<float>(wanted.width);
		settings.lineSpacing = lineSpacing;
		settings.align = HorizontalOf(alignment);
		settings.outline = wanted.outline;
		settings.outlineColor = outlineColor;
		const TextLayout::Result result = TextLayout::Render(RunsOf(text, richText), settings);
		if (result.bitmap)
		{
			wanted.sprite = std::make_shared<Sprite>();
			wanted.sprite->bitmap = result.bitmap;
			wanted.sprite->rect = {0, 0, static_cast<float>(result.width), static_cast<float>(result.height)};
		}
		wanted.bitmapWidth = result.width;
		wanted.bitmapHeight = result.height;
		wanted.padding = result.padding;
		m_cache = std::move(wanted);
		m_cached = true;
	}
	if (!m_cache.sprite)
		return;
	// The block's place in the rectangle, in UI units: the text is aligned, its outline around it.
	const float pad = m_cache.padding / scale;
	const Vector2 size{m_cache.bitmapWidth / scale, m_cache.bitmapHeight / scale};
	const Vector2 inner{size.x - 2.0f * pad, size.y - 2.0f * pad};
	const int column = static_cast<int>(alignment) % 3;
	const int row = static_cast<int>(alignment) / 3;
	// Aligns the text without its margin, then steps back by the margin: width 200, text 80 and
	// pad 2, centred, give 120 * 0.5 - 2 = 58, so glyphs start at 60.
	const float x = rect.x + (rect.width - inner.x) * (column * 0.5f) - pad;
	const float y = rect.y + (rect.height - inner.y) * (1.0f - row * 0.5f) - pad;
	const SpriteMesh::ToPixels toPixels = [&](Vector2 p) { return context.ToPixels(*transform, p); };
	SpriteMesh::AddQuad(context.list, m_cache.sprite, TextureVariant::Normal, {x, y, size.x, size.y}, {0, 0, 1, 1},
	                    false, false, toPixels, Color32::From(Color::White().WithAlpha(final.a)), context.order);
}

} // namespace Engine
