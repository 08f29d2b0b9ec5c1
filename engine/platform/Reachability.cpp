#include "engine/platform/Reachability.h"

#include <fstream>
#include <sstream>
#include <string>

namespace Engine
{

namespace
{
std::function<bool()>& Override()
{
	static std::function<bool()> answer;
	return answer;
}

/// A default route (destination 0) through an interface other than the loopback one, from the
/// kernel's routing table.
bool HasDefaultRoute()
{
	std::ifstream routes("/proc/net/route");
	std::string line;
	std::getline(routes, line); // the column names
	while (std::getline(routes, line))
	{
		std::istringstream fields(line);
		std::string interface, destination;
		if (fields >> interface >> destination && destination == "00000000" && interface != "lo")
			return true;
	}
	return false;
}
} // namespace

bool Reachability::IsInternetReachable()
{
	return Override() ? Override()() : HasDefaultRoute();
}

void Reachability::SetOverride(std::function<bool()> answer)
{
	Override() = std::move(answer);
}

} // namespace Engine
