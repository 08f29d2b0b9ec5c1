#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

/// A version number of two to four parts, "major.minor[.build[.revision]]", each a non-negative
/// integer. A part not given is -1, so 1.2 sorts before 1.2.0.
struct Version
{
	int Major = 0;
	int Minor = 0;
	int Build = -1;
	int Revision = -1;

	/// Nothing for a text that is no such number ("1", "1.x", "1.2.3.4.5", "-1.0").
	static std::optional<Version> Parse(std::string_view text);
	/// The parts given, joined by points.
	std::string ToString() const;

	auto operator<=>(const Version&) const = default;
};
