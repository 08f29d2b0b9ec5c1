#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine
{

enum class LogLevel
{
	Info,
	Warning,
	Error,
};

/// The console log. Lines go to stderr and, as written, to any added sinks, which is how tests
/// read what was logged. On stderr their rich-text tags become ANSI styles when it is a terminal
/// (and NO_COLOR is not set), and are removed otherwise (ConsoleMarkup).
class Log
{
public:
	using Sink = std::function<void(LogLevel, std::string_view line)>;

	static void Info(std::string_view text) { Write(LogLevel::Info, text); }
	static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
	static void Error(std::string_view text) { Write(LogLevel::Error, text); }
	/// A line tagged "[tag] text", the tag drawn in `rgbHex` colour ("FF8800") on a terminal.
	static void Tagged(std::string_view tag, std::string_view text, std::string_view rgbHex = {},
	                   LogLevel level = LogLevel::Info);
	static void Write(LogLevel level, std::string_view text);

	/// Adds a sink and returns its id for RemoveSink.
	static int AddSink(Sink sink);
	static void RemoveSink(int id);
	/// Silences stderr (sinks still receive lines); headless benchmarks use it.
	static void SetConsoleEnabled(bool enabled);
};

/// Collects log lines while it lives; for tests.
class LogCapture
{
public:
	LogCapture();
	~LogCapture();
	LogCapture(const LogCapture&) = delete;
	LogCapture& operator=(const LogCapture&) = delete;

	const std::string& Text() const { return m_text; }
	bool Contains(std::string_view part) const { return m_text.find(part) != std::string::npos; }
	int Count(std::string_view part) const;
	void Clear() { m_text.clear(); }

private:
	int m_sink = 0;
	std::string m_text;
};

} // namespace Engine
