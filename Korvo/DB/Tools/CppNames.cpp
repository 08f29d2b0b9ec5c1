#include "Korvo/DB/Tools/CppNames.h"

#include <algorithm>
#include <iterator>

namespace Korvo::Table
{

namespace
{
// The keywords and alternative tokens of C++20, and the words the preprocessor and compilers give meaning.
constexpr std::string_view Keywords[] = {
    "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
    "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
    "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
    "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
    "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
    "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
    "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
    "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
    "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
    "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
    "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
    "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
    "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
    "xor_eq",      "final",     "override",   "import",    "module",   "defined",      "NULL",
    "assert",
};

bool IsAsciiLetter(char c)
{
	return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c)
{
	return c >= '0' && c <= '9';
}
} // namespace

bool CppNames::IsKeyword(std::string_view text)
{
	return std::find(std::begin(Keywords), std::end(Keywords), text) != std::end(Keywords);
}

bool CppNames::IsName(std::string_view text)
{
	if (text.empty() || !IsAsciiLetter(text[0]) || IsKeyword(text))
		return false;
	return std::all_of(text.begin(), text.end(),
	                   [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; });
}

std::vector<std::string> CppNames::CommentLines(std::string_view prefix, std::string_view text, size_t width)
{
	std::vector<std::string> words(1);
	for (const char c : text)
	{
		const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
		if (control || c == ' ')
		{
			if (!words.back().empty())
				words.emplace_back();
		}
		else
			words.back().push_back(c);
	}
	if (words.back().empty())
		words.pop_back();
	std::vector<std::string> lines;
	std::string line(prefix);
	bool lineHasWord = false;
	const auto finish = [&]
	{
		// A backslash at the end of a line comment would continue the comment onto the next line of code.
		while (!line.empty() && line.back() == '\\')
			line.pop_back();
		lines.push_back(line);
	};
	for (const std::string& word : words)
	{
		if (lineHasWord && line.size() + 1 + word.size() > width)
		{
			finish();
			line = std::string(prefix);
			lineHasWord = false;
		}
		line += (lineHasWord ? " " : "") + word;
		lineHasWord = true;
	}
	if (lineHasWord)
		finish();
	return lines;
}

std::string CppNames::ColumnLetters(size_t column)
{
	std::string letters;
	for (size_t n = column + 1; n > 0; n = (n - 1) / 26)
		letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
	return letters;
}

} // namespace Korvo::Table
