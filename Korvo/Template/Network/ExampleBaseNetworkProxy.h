#pragma once

#include "Korvo/Template/Network/ExamplePacket.h"
#include "Korvo/Template/Network/PacketResult.h"
#include "Korvo/Template/Network/PacketResultError.h"

namespace Korvo::Demo
{

class ExampleBaseNetworkStub;

/// The client-to-server side of a connection. There is no transport: every send is handed at
/// once, in the same call, to the stub of the same connection kind (Peer), which answers it.
class ExampleBaseNetworkProxy
{
public:
	virtual ~ExampleBaseNetworkProxy() = default;

	virtual void ProcessSend(ExamplePacket packet, const PacketResultPtr& result1);
	virtual void ProcessSend(ExamplePacket packet, const PacketResultPtr& result1, const PacketResultPtr& result2);
	virtual void ProcessSend(ExamplePacket packet, const PacketResultPtr& result1, const PacketResultPtr& result2,
	                         const PacketResultPtr& result3);
	virtual void ProcessSend(ExamplePacket packet, const PacketResultError& error);

protected:
	/// The stub that answers this proxy; null while the network manager has no such connection.
	virtual ExampleBaseNetworkStub* Peer() const = 0;

private:
	ExampleBaseNetworkStub* Answerer() const;
};

} // namespace Korvo::Demo
