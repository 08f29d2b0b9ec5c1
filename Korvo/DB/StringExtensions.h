#pragma once

#include <string>
#include <string_view>

namespace Korvo::Table
{

/// Text helpers of the table tool.
class StringExtensions
{
public:
	enum class Comparison
	{
		Ordinal,
		IgnoreCase,
	};

	/// The first match of `substring` (ignoring case, never inside the word "Schema:") wrapped in a rich-text
	/// colour tag; the text unchanged without a match.
	static std::string HighlightSubstring(std::string_view text, std::string_view substring, std::string_view color);
	/// The text with its first character in upper case.
	static std::string UppercaseFirst(std::string_view text);
	/// True for an empty source or substring, or when the source holds the substring.
	static bool Contains(std::string_view source, std::string_view substring, Comparison comparison);
	/// An asset path relative to its resources folder, without extension:
	/// "Assets/Art/Resources/Prefab/UI/Box.prefab" gives "Prefab/UI/Box".
	static std::string StripAssetPath(std::string_view path);
};

} // namespace Korvo::Table
