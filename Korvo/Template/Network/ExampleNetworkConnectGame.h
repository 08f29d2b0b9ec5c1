#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Korvo/Template/Network/ExampleBaseNetworkConnect.h"
#include "Korvo/Template/Network/ExampleNetworkProxyGame.h"
#include "Korvo/Template/Network/ExampleNetworkStubGame.h"
#include "Korvo/Template/Network/ExamplePacketGame.h"

namespace Korvo::Demo
{

/// The game connection: the commands of a signed-in player (ExamplePacketGame).
class ExampleNetworkConnectGame : public ExampleBaseNetworkConnect
{
public:
	ExampleNetworkConnectGame();

	ExampleNetworkProxyGame Proxy;
	ExampleNetworkStubGame Stub;
	/// Set once the family is registered.
	std::optional<std::vector<std::shared_ptr<ExamplePacketGame>>> PacCommands;

	ExampleBaseNetworkProxy* BaseProxy() override { return &Proxy; }
	ExampleBaseNetworkStub* BaseStub() override { return &Stub; }
};

} // namespace Korvo::Demo
