#pragma once

#include <string>
#include <vector>

#include "Korvo/Template/Network/ExampleBaseNetworkProxy.h"

namespace Korvo::Demo
{

namespace GAME_C2S
{
/// The game connection's proxy as its packet set declares it.
class ExampleProxy : public ExampleBaseNetworkProxy
{
public:
	std::vector<std::string> stringList;
};
} // namespace GAME_C2S

/// The game connection's proxy: answered by the network manager's game stub.
class ExampleNetworkProxyGame : public GAME_C2S::ExampleProxy
{
public:
	std::string CurMethodName;

protected:
	ExampleBaseNetworkStub* Peer() const override;
};

} // namespace Korvo::Demo
