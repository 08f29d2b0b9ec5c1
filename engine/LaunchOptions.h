#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

/// What the command line of a program asked for.
struct LaunchOptions
{
	/// No window, and sound mixed for SDL's silent dummy device; frames of a fixed 1/60 s, as fast as the CPU allows.
	bool headless = false;
	/// The persistent data folder; empty for the default.
	std::filesystem::path dataDir;
	/// Seeds every random generator.
	std::optional<uint64_t> seed;
	/// Stop after this many frames; run until quit when not given.
	std::optional<int64_t> frames;
	/// Write frame `screenshotFrame` (counted from 1) of the run as a PNG here.
	std::filesystem::path screenshot;
	int64_t screenshotFrame = 1;
	/// A JSON input script played instead of the devices.
	std::filesystem::path inputScript;
	bool help = false;
	/// The program's own switches that were given, in command-line order.
	std::vector<std::string> switches;
	/// The value given with each of them (empty for a switch without one), in the same order.
	std::vector<std::string> switchValues;
};

} // namespace Engine
