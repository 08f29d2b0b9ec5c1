#pragma once

#include "Korvo/Template/Network/ExampleBaseNetworkProxy.h"

namespace Korvo::Demo
{

namespace ENTRY_C2S
{
/// The entry connection's proxy as its packet set declares it.
class ExampleProxy : public ExampleBaseNetworkProxy
{
};
} // namespace ENTRY_C2S

/// The entry connection's proxy: answered by the network manager's entry stub.
class ExampleNetworkProxyEntry : public ENTRY_C2S::ExampleProxy
{
protected:
	ExampleBaseNetworkStub* Peer() const override;
};

} // namespace Korvo::Demo
