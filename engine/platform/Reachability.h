#pragma once

#include <functional>

namespace Engine
{

/// Whether the device can reach the internet, as far as it can tell without sending anything:
/// a network interface other than the loopback one is up and has a default route. Tests put an
/// answer of their own in place.
class Reachability
{
public:
	static bool IsInternetReachable();
	/// Replaces the device's answer; an empty function restores it.
	static void SetOverride(std::function<bool()> answer);
};

} // namespace Engine
