/*
 * Renders parsed rich-text runs as ANSI-styled text or strips them to bare text, and decides from
 * the terminal and the environment whether colour is wanted.
 */
#include "engine/ConsoleMarkup.h"

#include <cstdlib>
#include <unistd.h>

#include "engine/render/Color32.h"
#include "engine/ui/RichText.h"

namespace Engine
{

namespace
{
constexpr std::string_view kReset = "\x1b[0m";

std::string StyleOf(const TextRun& run)
{
	std::string style;
	if (run.bold)
		style += "\x1b[1m";
	if (run.italic)
		style += "\x1b[3m";
	if (run.color)
	{
		const Color32 c = Color32::From(*run.color);
		style += "\x1b[38;2;" + std::to_string(c.r) + ";" + std::to_string(c.g) + ";" + std::to_string(c.b) + "m";
	}
	return style;
}
} // namespace

std::string ConsoleMarkup::Render(std::string_view markup, bool ansi)
{
	if (!ansi)
		return RichText::Strip(markup);
	std::string line;
	for (const TextRun& run : RichText::Parse(markup))
	{
		const std::string style = StyleOf(run);
		line += style;
		line += run.text;
		// A run's style is built from nothing, so a styled run is reset before the next one
		// begins; a plain run adds no escapes at all.
		if (!style.empty())
			line += kReset;
	}
	return line;
}

bool ConsoleMarkup::WantsColour(int stream)
{
	// https://no-color.org: any non-empty value turns colour off.
	const char* noColour = std::getenv("NO_COLOR");
	return isatty(stream) != 0 && !(noColour && *noColour);
}

} // namespace Engine
