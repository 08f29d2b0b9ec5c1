#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace Engine
{

enum class TextAnchor
{
	UpperLeft,
	UpperCenter,
	UpperRight,
	MiddleLeft,
	MiddleCenter,
	MiddleRight,
	LowerLeft,
	LowerCenter,
	LowerRight,
};

/// A text label in DejaVu Sans, placed in its rectangle by `alignment`, wrapped at its width
/// when `wrap` is on (text that does not fit in height overflows rather than vanishing), with
/// rich-text tags (see RichText) when `richText` is on. Tag colours replace the label's colour;
/// its opacity applies to all of it. Rendered at the pixel size it appears on screen.
class Text : public Graphic
{
public:
	Text() { raycastTarget = false; }

	std::string text;
	float fontSize = 14.0f;
	Font::Style fontStyle = Font::Style::Regular;
	TextAnchor alignment = TextAnchor::UpperLeft;
	bool richText = true;
	bool wrap = true;
	float lineSpacing = 1.0f;
	/// An outline of this width (UI units) round the glyphs in `outlineColor`; 0 for none.
	float outlineWidth = 0.0f;
	Color outlineColor = Color::Black();

	const std::string& GetText() const { return text; }
	void SetText(std::string value) { text = std::move(value); }
	/// Width and height the text needs on one line per paragraph, in UI units.
	Vector2 PreferredSize() const;
	/// Width and height of the block as last drawn, outline included, in UI units; zero before.
	Vector2 DrawnSize() const;

	void Populate(UIDrawContext& context) override;

private:
	struct Cache
	{
		std::string text;
		float fontSize = 0.0f;
		int scale = 0;
		int width = 0;
		Font::Style style = Font::Style::Regular;
		TextAnchor alignment = TextAnchor::UpperLeft;
		bool richText = true;
		float lineSpacing = 1.0f;
		int outline = 0;
		Color32 outlineColor;
		Color32 color;
		std::shared_ptr<Sprite> sprite; // the rendered block
		int bitmapWidth = 0;
		int bitmapHeight = 0;
		int padding = 0;
		bool operator==(const Cache& other) const;
	};
	Cache m_cache;
	bool m_cached = false;
};

} // namespace Engine
