/*
 * Turns text into a version and back. Parse cuts the text at its points, accepts two to four parts
 * and requires each to be a plain number; one bad part rejects the whole text.
 */
#include "game/flow/app/Version.h"

#include <charconv>
#include <vector>

namespace
{
bool ParsePart(std::string_view text, int& out)
{
	// std::from_chars accepts a leading minus, so the first character is checked here to refuse
	// "-1".
	if (text.empty() || text.front() < '0' || text.front() > '9')
		return false;
	const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), out);
	// Rejects a part with something left over, such as "1x", and a number too large for an int.
	return problem == std::errc() && end == text.data() + text.size();
}
} // namespace

std::optional<Version> Version::Parse(std::string_view text)
{
	std::vector<std::string_view> parts;
	for (size_t start = 0;;)
	{
		const size_t point = text.find('.', start);
		// A point at the end leaves an empty last part, so "1.2." splits into "1", "2" and "", and
		// ParsePart refuses the last.
		parts.push_back(text.substr(start, point == std::string_view::npos ? std::string_view::npos : point - start));
		if (point == std::string_view::npos)
			break;
		start = point + 1;
	}
	if (parts.size() < 2 || parts.size() > 4)
		return std::nullopt;
	Version version;
	// Filled from the left; "1.2" sets two fields and leaves Build and Revision at -1.
	int* fields[] = {&version.Major, &version.Minor, &version.Build, &version.Revision};
	for (size_t i = 0; i < parts.size(); ++i)
		if (!ParsePart(parts[i], *fields[i]))
			return std::nullopt;
	return version;
}

std::string Version::ToString() const
{
	std::string text = std::to_string(Major) + "." + std::to_string(Minor);
	if (Build >= 0)
		text += "." + std::to_string(Build);
	// A revision without a build is left out, since "1.2.5" would read back with 5 as the build.
	if (Build >= 0 && Revision >= 0)
		text += "." + std::to_string(Revision);
	return text;
}
