#pragma once

#include <string>
#include <vector>

namespace Engine
{

/// Starts a program that outlives the call and is never waited for, such as the opener of a web
/// page, which may stay until the browser closes: the caller (the frame loop) goes on at once.
class DetachedProcess
{
public:
	/// Runs `arguments[0]`, looked up on PATH, with the rest as its arguments: no shell, its own
	/// session, no zombie left behind. True once the program is running; false when it cannot
	/// be found or started.
	static bool Start(const std::vector<std::string>& arguments);
};

} // namespace Engine
