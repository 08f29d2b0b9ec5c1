#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AppSwitch.h"
#include "engine/LaunchOptions.h"

namespace Engine
{

/// The options every program of the engine takes:
///   --headless  --data-dir DIR  --seed N  --frames N  --help
/// Values may follow as the next argument or after "=" ("--frames=600"). A program may add
/// switches of its own, which take no value.
class CommandLine
{
public:
	/// False with `error` set for an unknown option, a missing or malformed value, or a stray
	/// argument.
	static bool Parse(const std::vector<std::string_view>& arguments, LaunchOptions& out, std::string& error,
	                  std::span<const AppSwitch> programSwitches = {});
	static std::string Usage(std::string_view program, std::string_view summary, std::string_view defaultDataDir,
	                         std::span<const AppSwitch> programSwitches = {});
};

} // namespace Engine
