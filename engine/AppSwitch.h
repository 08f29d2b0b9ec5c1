#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine
{

/// An option of a program's own on its command line ("--test-mode", "--runs N"): it is listed in
/// the usage text with its help and runs before the program registers its content. A switch with
/// a `valueName` takes a value, handed to `onValue`, which refuses a bad one with a reason (the
/// program then stops with its usage text); one without takes none and runs `onSet`.
struct AppSwitch
{
	std::string name;
	std::string help;
	std::function<void()> onSet;
	std::string valueName;
	std::function<bool(std::string_view value, std::string& error)> onValue;

	bool TakesValue() const { return !valueName.empty(); }
};

} // namespace Engine
