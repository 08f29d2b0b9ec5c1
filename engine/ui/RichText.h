#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine
{

/// One stretch of text with one style.
struct TextRun
{
	std::string text;
	bool bold = false;
	bool italic = false;
	std::optional<Color> color;
	/// A size from a <size> tag, in the label's units.
	std::optional<float> size;
	bool operator==(const TextRun&) const = default;
};

/// Reads the markup of labels: <b>…</b>, <i>…</i>, <color=#RRGGBB>…</color> (also #RGB,
/// #RRGGBBAA and the names red, green, blue, white, black, yellow, cyan, magenta, grey, orange)
/// and <size=N>…</size>, nested in any order. A tag that is malformed, unknown or closes
/// something not open is kept as plain text; tags left open run to the end.
class RichText
{
public:
	static std::vector<TextRun> Parse(std::string_view markup);
	/// The text without tags.
	static std::string Strip(std::string_view markup);
	/// "#RRGGBB", "#RRGGBBAA", "#RGB" or a colour name.
	static std::optional<Color> ParseColor(std::string_view text);
};

} // namespace Engine
