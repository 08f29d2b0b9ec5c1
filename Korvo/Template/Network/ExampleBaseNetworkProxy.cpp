/*
 * Hands each send straight to the answering stub, choosing the ProcessReceived overload with the
 * same arguments. The handler therefore runs, and returns, before ProcessSend does. All four
 * overloads go through Answerer, which looks up the peer anew on every send.
 */
#include "Korvo/Template/Network/ExampleBaseNetworkProxy.h"

#include "Korvo/Template/Network/ExampleBaseNetworkStub.h"
#include "engine/Log.h"

namespace Korvo::Demo
{

// Logs the missing stub here once for all overloads; they then drop the send, so the caller gets
// no result and no exception from it.
ExampleBaseNetworkStub* ExampleBaseNetworkProxy::Answerer() const
{
	ExampleBaseNetworkStub* stub = Peer();
	if (!stub)
		Engine::Log::Error("network send without a connection to answer it (ExampleNetworkManager not initialised)");
	return stub;
}

void ExampleBaseNetworkProxy::ProcessSend(ExamplePacket packet, const PacketResultPtr& result1)
{
	if (ExampleBaseNetworkStub* stub = Answerer())
		stub->ProcessReceived(packet, result1);
}

void ExampleBaseNetworkProxy::ProcessSend(ExamplePacket packet, const PacketResultPtr& result1,
                                          const PacketResultPtr& result2)
{
	if (ExampleBaseNetworkStub* stub = Answerer())
		stub->ProcessReceived(packet, result1, result2);
}

void ExampleBaseNetworkProxy::ProcessSend(ExamplePacket packet, const PacketResultPtr& result1,
                                          const PacketResultPtr& result2, const PacketResultPtr& result3)
{
	if (ExampleBaseNetworkStub* stub = Answerer())
		stub->ProcessReceived(packet, result1, result2, result3);
}

void ExampleBaseNetworkProxy::ProcessSend(ExamplePacket packet, const PacketResultError& error)
{
	if (ExampleBaseNetworkStub* stub = Answerer())
		stub->ProcessReceived(packet, error);
}

} // namespace Korvo::Demo
