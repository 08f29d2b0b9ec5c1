#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Korvo::Table
{

/// What outside text may become in generated C++: the table tool writes sheet, column, enumeration and class names
/// into code and the sheet's comment rows into comments, so neither may carry code of its own.
class CppNames
{
public:
	/// A C++ identifier the generator may use as written: ASCII letters, digits and "_", not starting with a digit
	/// or "_" (names get a "_" in front as fields, and "__" is the compiler's), and no keyword.
	static bool IsName(std::string_view text);
	static bool IsKeyword(std::string_view text);
	/// Why IsName refused a text, for messages.
	static constexpr std::string_view NameRule =
	    "is no C++ name (ASCII letters, digits and _, starting with a letter, and no keyword)";

	/// The text as "///" lines of at most `width` columns, broken between words. Control characters (line breaks
	/// among them) become blanks and no line ends in a backslash, so the text cannot end the comment or join the
	/// next line to it.
	static std::vector<std::string> CommentLines(std::string_view prefix, std::string_view text, size_t width);
	/// The 1-based column number as a sheet shows it: 0 -> "A", 26 -> "AA".
	static std::string ColumnLetters(size_t column);
};

} // namespace Korvo::Table
