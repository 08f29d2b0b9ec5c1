/*
 * Formats integers with leading zeros and doubles through std::to_chars, which ignores the locale.
 */
#include "game/flow/analytics/LogText.h"

#include <charconv>

std::string LogText::Padded(int64_t value, int digits)
{
	// The magnitude as unsigned, so the smallest int64 has one too.
	const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
	std::string text = std::to_string(magnitude);
	// The sign is not counted in the width, so -7 with 2 digits takes three characters.
	if (static_cast<int>(text.size()) < digits)
		text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
	return value < 0 ? "-" + text : text;
}

std::string LogText::Number(double value)
{
	// The longest shortest-form double, such as -2.2250738585072014e-308, has 24 characters, so
	// the conversion cannot run out of room.
	char text[32];
	const auto result = std::to_chars(text, text + sizeof text, value);
	return std::string(text, result.ptr);
}
