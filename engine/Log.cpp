#include "engine/Log.h"

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

#include "engine/ConsoleMarkup.h"

namespace Engine
{

namespace
{
struct LogState
{
	std::map<int, Log::Sink> sinks;
	int nextId = 1;
	bool console = true;
};

LogState& State()
{
	static LogState state;
	return state;
}

// Splits the number into bytes by shifting: "FF8800" gives 255;136;0. Callers check IsHex first,
// since stoul throws on text without a hex digit.
std::string AnsiColour(std::string_view rgbHex)
{
	if (rgbHex.size() < 6)
		return {};
	const unsigned long rgb = std::stoul(std::string(rgbHex.substr(0, 6)), nullptr, 16);
	return "\x1b[1;38;2;" + std::to_string((rgb >> 16) & 255) + ";" + std::to_string((rgb >> 8) & 255) + ";" +
	       std::to_string(rgb & 255) + "m";
}

bool IsHex(std::string_view text)
{
	return text.size() >= 6 && text.substr(0, 6).find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

// `line` goes to the sinks as written; `console` makes the console's text from it.
template <typename ConsoleText> void Emit(LogLevel level, std::string_view line, ConsoleText console)
{
	LogState& state = State();
	if (state.console)
	{
		const char* prefix = level == LogLevel::Error ? "error: " : (level == LogLevel::Warning ? "warning: " : "");
		// Asked per line: the stream may be redirected, or NO_COLOR set, while the program runs.
		const std::string body = console(ConsoleMarkup::WantsColour(STDERR_FILENO));
		std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(body.size()), body.data());
	}
	// Copy so that a sink may remove itself.
	const auto sinks = state.sinks;
	for (const auto& [id, sink] : sinks)
		sink(level, line);
}
} // namespace

void Log::Write(LogLevel level, std::string_view text)
{
	Emit(level, text, [text](bool colour) { return ConsoleMarkup::Render(text, colour); });
}

void Log::Tagged(std::string_view tag, std::string_view text, std::string_view rgbHex, LogLevel level)
{
	// Appended piece by piece: GCC 12 at -O3 misreads the chain of + as an overlapping copy.
	std::string plain;
	plain.append("[").append(tag).append("] ").append(text);
	// The text is shown as it stands: a tagged line carries records (JSON), not markup.
	const auto console = [&](bool colour)
	{
		if (!colour || !IsHex(rgbHex))
			return plain;
		return AnsiColour(rgbHex) + "[" + std::string(tag) + "]\x1b[0m " + std::string(text);
	};
	Emit(level, plain, console);
}

int Log::AddSink(Sink sink)
{
	LogState& state = State();
	// Ids are not reused, so removing an old id cannot hit a newer sink.
	const int id = state.nextId++;
	state.sinks.emplace(id, std::move(sink));
	return id;
}

void Log::RemoveSink(int id)
{
	State().sinks.erase(id);
}

void Log::SetConsoleEnabled(bool enabled)
{
	State().console = enabled;
}

LogCapture::LogCapture()
{
	m_sink = Log::AddSink(
	    [this](LogLevel, std::string_view line)
	    {
		    m_text.append(line);
		    m_text.push_back('\n');
	    });
}

LogCapture::~LogCapture()
{
	Log::RemoveSink(m_sink);
}

int LogCapture::Count(std::string_view part) const
{
	int count = 0;
	for (size_t at = m_text.find(part); !part.empty() && at != std::string::npos;
	     at = m_text.find(part, at + part.size()))
		++count;
	return count;
}

} // namespace Engine
