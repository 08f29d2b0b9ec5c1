/*
 * Brings every log line to one place: Write and Tagged both end in Emit, which prints to stderr
 * and then calls the sinks. Emit takes two texts, because escape codes belong on a terminal while
 * sinks must get plain text. LogCapture is itself a sink, added in its constructor and removed in
 * its destructor.
 */
#include "engine/Log.h"

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

namespace Engine
{

namespace
{
struct LogState
{
	// Ordered by id, so sinks are called in the order they were added.
	std::map<int, Log::Sink> sinks;
	int nextId = 1;
	bool console = true;
	// Decided once, at the first use of the log; a redirected stderr gets no escape codes.
	bool colour = isatty(STDERR_FILENO) != 0;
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

void Emit(LogLevel level, std::string_view plain, std::string_view coloured)
{
	LogState& state = State();
	if (state.console)
	{
		const char* prefix = level == LogLevel::Error ? "error: " : (level == LogLevel::Warning ? "warning: " : "");
		const std::string_view body = state.colour ? coloured : plain;
		std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(body.size()), body.data());
	}
	// Copy so that a sink may remove itself.
	const auto sinks = state.sinks;
	for (const auto& [id, sink] : sinks)
		sink(level, plain);
}
} // namespace

void Log::Write(LogLevel level, std::string_view text)
{
	Emit(level, text, text);
}

void Log::Tagged(std::string_view tag, std::string_view text, std::string_view rgbHex, LogLevel level)
{
	std::string plain = "[" + std::string(tag) + "] " + std::string(text);
	std::string coloured = plain;
	if (IsHex(rgbHex))
		coloured = AnsiColour(rgbHex) + "[" + std::string(tag) + "]\x1b[0m " + std::string(text);
	Emit(level, plain, coloured);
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
	m_sink = Log::AddSink([this](LogLevel, std::string_view line) {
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
	// The search resumes after the match, so "aa" is found twice in "aaaa". An empty part would
	// match without advancing, hence the test.
	for (size_t at = m_text.find(part); !part.empty() && at != std::string::npos; at = m_text.find(part, at + part.size()))
		++count;
	return count;
}

} // namespace Engine
