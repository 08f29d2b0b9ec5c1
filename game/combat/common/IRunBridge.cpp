/*
 * Owns the installed bridge and answers with a static fallback while there is none. Installing
 * destroys the previous bridge, so a reference from Current must not be kept across it.
 */
#include "game/combat/common/IRunBridge.h"

namespace
{
std::unique_ptr<IRunBridge>& Installed()
{
	static std::unique_ptr<IRunBridge> bridge;
	return bridge;
}
} // namespace

IRunBridge& IRunBridge::Current()
{
	static IRunBridge fallback;
	return Installed() ? *Installed() : fallback;
}

void IRunBridge::Install(std::unique_ptr<IRunBridge> bridge)
{
	Installed() = std::move(bridge);
}
