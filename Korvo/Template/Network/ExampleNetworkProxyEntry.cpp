/*
 * Finds the entry stub through the manager on each call, giving null until Initialize has made the
 * connection.
 */
#include "Korvo/Template/Network/ExampleNetworkProxyEntry.h"

#include "Korvo/Template/Network/ExampleNetworkManager.h"

namespace Korvo::Demo
{

ExampleBaseNetworkStub* ExampleNetworkProxyEntry::Peer() const
{
	const auto& entry = ExampleNetworkManager::Instance()->Entry();
	return entry ? &entry->Stub : nullptr;
}

} // namespace Korvo::Demo
