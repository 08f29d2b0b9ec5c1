#pragma once

#include <functional>
#include <string>

namespace Engine
{

/// A switch of a program's own on its command line ("--test-mode"): it takes no value, is listed
/// in the usage text with its help, and runs `onSet` before the program registers its content.
struct AppSwitch
{
	std::string name;
	std::string help;
	std::function<void()> onSet;
};

} // namespace Engine
