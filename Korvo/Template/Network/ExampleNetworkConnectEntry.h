#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Korvo/Template/Network/ExampleBaseNetworkConnect.h"
#include "Korvo/Template/Network/ExampleNetworkProxyEntry.h"
#include "Korvo/Template/Network/ExampleNetworkStubEntry.h"
#include "Korvo/Template/Network/ExamplePacketEntry.h"

namespace Korvo::Demo
{

/// The entry connection: sign-in and account commands (ExamplePacketEntry).
class ExampleNetworkConnectEntry : public ExampleBaseNetworkConnect
{
public:
	ExampleNetworkConnectEntry();

	ExampleNetworkProxyEntry Proxy;
	ExampleNetworkStubEntry Stub;
	/// Set once the family is registered.
	std::optional<std::vector<std::shared_ptr<ExamplePacketEntry>>> PacCommands;
	/// Whether the entry exchange has finished; cleared at every connect.
	bool isNetworkComplete = false;

	ExampleBaseNetworkProxy* BaseProxy() override { return &Proxy; }
	ExampleBaseNetworkStub* BaseStub() override { return &Stub; }
	void OnConnect() override { isNetworkComplete = false; }
};

} // namespace Korvo::Demo
