/*
 * Splits marked-up text into runs of one style each. Parse walks the string, asks ReadTag about
 * each '<', and keeps the open tags on a stack from which the current style is rebuilt. Whatever
 * is not a valid, properly nested tag stays in the text as typed, so malformed markup is shown
 * rather than rejected. Strip uses the same parser and therefore agrees with it on what counts as
 * a tag.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace Engine
{

namespace
{
enum class TagKind
{
	Bold,
	Italic,
	Colour,
	Size,
};

struct Tag
{
	TagKind kind;
	bool closing = false;
	std::optional<Color> colour;
	float size = 0.0f;
};

int HexDigit(char c)
{
	if (c >= '0' && c <= '9')
		return c - '0';
	c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Reads what stands between '<' and '>'. Names must match exactly, in lower case and without
// spaces; an empty result tells Parse to keep the characters as text.
std::optional<Tag> ReadTag(std::string_view body)
{
	const bool closing = !body.empty() && body.front() == '/';
	if (closing)
		body.remove_prefix(1);
	if (body == "b")
		return Tag{TagKind::Bold, closing};
	if (body == "i")
		return Tag{TagKind::Italic, closing};
	if (closing && body == "color")
		return Tag{TagKind::Colour, true};
	if (closing && body == "size")
		return Tag{TagKind::Size, true};
	if (!closing && body.starts_with("color="))
	{
		std::string_view value = body.substr(6);
		// Quotes are optional, but must be the same at both ends to be removed.
		if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
			value = value.substr(1, value.size() - 2);
		if (const auto colour = RichText::ParseColor(value))
			return Tag{TagKind::Colour, false, colour};
		return std::nullopt;
	}
	if (!closing && body.starts_with("size="))
	{
		const std::string_view value = body.substr(5);
		float size = 0.0f;
		const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
		// The number has to use up the whole value, so "12px" is refused. The finite check is
		// needed because from_chars also accepts "inf" and "nan".
		if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(size) || size <= 0.0f ||
		    size > 1000.0f)
			return std::nullopt;
		return Tag{TagKind::Size, false, {}, size};
	}
	return std::nullopt;
}
} // namespace

std::optional<Color> RichText::ParseColor(std::string_view text)
{
	struct Named
	{
		std::string_view name;
		Color colour;
	};
	static const Named kNames[] = {
	    {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},   {"blue", {0, 0, 1, 1}},
	    {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
	    {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
	    {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
	};
	for (const Named& named : kNames)
		if (text == named.name)
			return named.colour;
	if (text.empty() || text.front() != '#')
		return std::nullopt;
	text.remove_prefix(1);
	if (text.size() != 3 && text.size() != 6 && text.size() != 8)
		return std::nullopt;
	int digits[8] = {};
	for (size_t i = 0; i < text.size(); ++i)
		if ((digits[i] = HexDigit(text[i])) < 0)
			return std::nullopt;
	// A short form repeats each digit, and 17 times a digit does just that: 8 becomes 136, which
	// is 0x88. "#f80" gives 1, about 0.53, and 0.
	if (text.size() == 3)
		return Color{digits[0] * 17 / 255.0f, digits[1] * 17 / 255.0f, digits[2] * 17 / 255.0f, 1.0f};
	const auto byte = [&](int i) { return (digits[i * 2] * 16 + digits[i * 2 + 1]) / 255.0f; };
	return Color{byte(0), byte(1), byte(2), text.size() == 8 ? byte(3) : 1.0f};
}

std::vector<TextRun> RichText::Parse(std::string_view markup)
{
	std::vector<TextRun> runs;
	std::vector<Tag> open;
	TextRun current;
	// Has to run before the style changes, since the pending text belongs to the old one. Empty
	// text makes no run.
	const auto flush = [&]
	{
		if (!current.text.empty())
			runs.push_back(current);
		current.text.clear();
	};
	const auto restyle = [&]
	{
		current.bold = current.italic = false;
		current.color.reset();
		current.size.reset();
		// Goes from the outermost tag inwards, so an inner colour or size wins, and closing it
		// brings the outer one back.
		for (const Tag& tag : open)
		{
			if (tag.kind == TagKind::Bold)
				current.bold = true;
			else if (tag.kind == TagKind::Italic)
				current.italic = true;
			else if (tag.kind == TagKind::Colour)
				current.color = tag.colour;
			else
				current.size = tag.size;
		}
	};
	size_t at = 0;
	while (at < markup.size())
	{
		const size_t close = markup[at] == '<' ? markup.find('>', at + 1) : std::string_view::npos;
		const auto tag =
		    close != std::string_view::npos ? ReadTag(markup.substr(at + 1, close - at - 1)) : std::nullopt;
		// A closing tag counts only if it matches the innermost open one. In "<b>a<i>b</b>" the
		// last tag meets an open italic, so the runs are "a" in bold and "b</b>" in bold italic.
		const bool matches = tag && (!tag->closing || (!open.empty() && open.back().kind == tag->kind));
		if (!matches)
		{
			// Moves on by a single character, so a real tag right after a stray '<' is still
			// found: "<<b>x" gives "<" and a bold "x".
			current.text.push_back(markup[at++]);
			continue;
		}
		flush();
		if (tag->closing)
			open.pop_back();
		else
			open.push_back(*tag);
		restyle();
		at = close + 1;
	}
	// Tags left open simply last to the end of the text.
	flush();
	return runs;
}

std::string RichText::Strip(std::string_view markup)
{
	std::string text;
	for (const TextRun& run : Parse(markup))
		text += run.text;
	return text;
}

} // namespace Engine
