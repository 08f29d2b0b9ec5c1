#pragma once

#include <string>

/// The words sent for booleans; the analytics never send a boolean as such.
struct LogEventSystemConfiguration
{
	/// Sent for true.
	std::string trueText;
	/// Sent for false.
	std::string falseText;
};
