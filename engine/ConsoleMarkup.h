#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// Turns the rich-text tags of a log line (<b>, <i>, <color=#RRGGBB>, see RichText) into what a
/// console shows: ANSI styles on a terminal that wants colour, the bare text anywhere else, so
/// that neither a terminal nor a log file shows the tags themselves.
class ConsoleMarkup
{
public:
	/// The line with its tags as ANSI escapes (`ansi`) or removed.
	static std::string Render(std::string_view markup, bool ansi);
	/// Colour is wanted when `stream` is a terminal and NO_COLOR is unset or empty.
	static bool WantsColour(int stream);
};

} // namespace Engine
