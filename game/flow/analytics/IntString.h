#pragma once

#include <string>

/// A number sent both as an integer and as a four-digit text.
struct IntString
{
	int source = 0;
	std::string vstring;

	IntString(int sourceValue, std::string text) : source(sourceValue), vstring(std::move(text)) {}
	/// (i, STRING(i)).
	IntString(int i) : IntString(i, STRING(i)) {}

	/// At least four digits: 7 gives 0007.
	static std::string STRING(int i);
};
