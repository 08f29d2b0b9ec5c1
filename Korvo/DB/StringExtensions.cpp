/*
 * Searches, recases and shortens text byte by byte. Matching that ignores case compares lowered
 * copies of both sides; since lowering and blanking keep the length, a position found in a copy is
 * also valid in the original text.
 */
#include "Korvo/DB/StringExtensions.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace Korvo::Table
{
namespace
{
std::string Lower(std::string_view text)
{
	std::string lower(text);
	// The lambda takes unsigned char because std::tolower is undefined for negative values, which
	// bytes above 127 would give where char is signed.
	std::transform(lower.begin(), lower.end(), lower.begin(),
	               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
	return lower;
}

/// The text with every "Schema:" blanked out, so that a search never matches inside it; positions stay.
std::string WithoutSchemaWord(std::string text)
{
	static constexpr std::string_view kWord = "Schema:";
	// Seven spaces replace the seven characters, so in "Schema:Skill" a search for "skill" still
	// finds position 7. The word itself is matched with exact case.
	for (size_t at = text.find(kWord); at != std::string::npos; at = text.find(kWord, at + kWord.size()))
		text.replace(at, kWord.size(), kWord.size(), ' ');
	return text;
}
} // namespace

std::string StringExtensions::HighlightSubstring(std::string_view text, std::string_view substring,
                                                 std::string_view color)
{
	if (substring.empty())
		return std::string(text);
	const size_t at = Lower(WithoutSchemaWord(std::string(text))).find(Lower(substring));
	if (at == std::string::npos)
		return std::string(text);
	// The tag wraps a slice of the original text, so the match keeps its own letter case rather
	// than that of the substring.
	return std::string(text.substr(0, at)) + "<color=" + std::string(color) + ">" +
	       std::string(text.substr(at, substring.size())) + "</color>" +
	       std::string(text.substr(at + substring.size()));
}

std::string StringExtensions::UppercaseFirst(std::string_view text)
{
	std::string result(text);
	if (!result.empty())
		result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
	return result;
}

bool StringExtensions::Contains(std::string_view source, std::string_view substring, Comparison comparison)
{
	// The empty source has to be tested here, since find would report no match for a non-empty
	// substring in it.
	if (source.empty() || substring.empty())
		return true;
	if (comparison == Comparison::IgnoreCase)
		return Lower(source).find(Lower(substring)) != std::string::npos;
	return source.find(substring) != std::string_view::npos;
}

std::string StringExtensions::StripAssetPath(std::string_view path)
{
	std::vector<std::string_view> parts;
	for (size_t start = 0;;)
	{
		const size_t slash = path.find('/', start);
		parts.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
		if (slash == std::string_view::npos)
			break;
		start = slash + 1;
	}
	// The loop adds a part even for an empty path, so back() has an element to return.
	const std::string_view file = parts.back();
	// Only the last extension goes: "Box.v2.prefab" gives "Box.v2". Without a dot rfind returns
	// npos and the whole name stays.
	const std::string stem(file.substr(0, file.rfind('.')));
	// The first "Resources" folder counts, so "Resources/A/Resources/B.png" gives "A/Resources/B".
	// Without such a folder the result is the bare file name.
	const auto resources = std::find(parts.begin(), parts.end(), "Resources");
	if (resources == parts.end())
		return stem;
	std::string folder;
	for (auto part = resources + 1; part + 1 < parts.end(); ++part)
		folder += std::string(*part) + "/";
	return folder + stem;
}

} // namespace Korvo::Table
