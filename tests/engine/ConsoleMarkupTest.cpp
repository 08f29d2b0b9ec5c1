// What the console shows of a log line with rich-text tags: ANSI styles on a terminal, the bare
// text in a pipe or file and with NO_COLOR, while sinks get the line as written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/ConsoleMarkup.h"
#include "engine/Log.h"
#include "engine/TempFolder.h"
#include <optional>
#include <string>

namespace
{
constexpr const char* kLine = "<b><color=#00FFFF>[AppRuntime]</color></b> Initialize";

/// Sets or clears NO_COLOR for the life of the object, restoring what was there.
class NoColor
{
public:
	explicit NoColor(const char* value)
	{
		if (const char* old = std::getenv("NO_COLOR"))
			m_old = old;
		value ? setenv("NO_COLOR", value, 1) : unsetenv("NO_COLOR");
	}
	~NoColor() { m_old ? setenv("NO_COLOR", m_old->c_str(), 1) : unsetenv("NO_COLOR"); }
	NoColor(const NoColor&) = delete;
	NoColor& operator=(const NoColor&) = delete;

private:
	std::optional<std::string> m_old;
};

/// What the log wrote to stderr while `write` ran, with stderr sent to a file.
template <typename Write> std::string StderrOf(Write write)
{
	const TempFolder folder;
	const std::filesystem::path file = folder.Path() / "stderr.txt";
	std::fflush(stderr);
	const int saved = dup(STDERR_FILENO);
	const int target = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
	dup2(target, STDERR_FILENO);
	close(target);
	write();
	std::fflush(stderr);
	dup2(saved, STDERR_FILENO);
	close(saved);
	std::ifstream in(file);
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}
} // namespace

TEST(ConsoleMarkup, RendersTagsAsAnsiStylesOrRemovesThem)
{
	EXPECT_EQ(Engine::ConsoleMarkup::Render(kLine, false), "[AppRuntime] Initialize");
	EXPECT_EQ(Engine::ConsoleMarkup::Render(kLine, true), "\x1b[1m\x1b[38;2;0;255;255m[AppRuntime]\x1b[0m Initialize");
	EXPECT_EQ(Engine::ConsoleMarkup::Render("<b>ChangeSession :</b> 2", true), "\x1b[1mChangeSession :\x1b[0m 2");
	// Not markup: kept as it stands.
	EXPECT_EQ(Engine::ConsoleMarkup::Render("room < 3 and 5 > 4", false), "room < 3 and 5 > 4");
}

TEST(ConsoleMarkup, AFileGetsThePlainTextAndSinksTheLineAsWritten)
{
	const Engine::LogCapture log;
	const std::string written = StderrOf([] { Engine::Log::Info(kLine); });
	EXPECT_EQ(written, "[AppRuntime] Initialize\n");
	EXPECT_EQ(log.Text(), std::string(kLine) + "\n");
}

TEST(ConsoleMarkup, ColourOnlyOnATerminalWithoutNoColor)
{
	const int master = posix_openpt(O_RDWR | O_NOCTTY);
	ASSERT_GE(master, 0);
	ASSERT_EQ(grantpt(master), 0);
	ASSERT_EQ(unlockpt(master), 0);
	const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
	ASSERT_GE(terminal, 0);
	{
		const NoColor unset(nullptr);
		EXPECT_TRUE(Engine::ConsoleMarkup::WantsColour(terminal));
	}
	{
		const NoColor empty("");
		EXPECT_TRUE(Engine::ConsoleMarkup::WantsColour(terminal));
	}
	{
		const NoColor set("1");
		EXPECT_FALSE(Engine::ConsoleMarkup::WantsColour(terminal));
	}
	int pipeEnds[2];
	ASSERT_EQ(pipe(pipeEnds), 0);
	const NoColor unset(nullptr);
	EXPECT_FALSE(Engine::ConsoleMarkup::WantsColour(pipeEnds[1]));
	for (int fd : {terminal, master, pipeEnds[0], pipeEnds[1]})
		close(fd);
}
