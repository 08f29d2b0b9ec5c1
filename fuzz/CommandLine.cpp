// Splits the input at NUL bytes into arguments and parses them as a command line of a program
// with a switch of its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::string text(reinterpret_cast<const char*>(data), size);
	std::vector<std::string_view> arguments;
	for (size_t start = 0; start <= text.size();)
	{
		const size_t end = std::min(text.find('\0', start), text.size());
		arguments.emplace_back(std::string_view(text).substr(start, end - start));
		start = end + 1;
	}
	Engine::LaunchOptions options;
	std::string error;
	const Engine::AppSwitch switches[] = {{"--test-mode", "a program's own switch", {}}};
	Engine::CommandLine::Parse(arguments, options, error, switches);
	return 0;
}
