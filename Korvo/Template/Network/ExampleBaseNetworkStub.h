#pragma once

#include <map>
#include <string>
#include <vector>

#include "Korvo/Template/Network/ExamplePacket.h"
#include "Korvo/Template/Network/PacketHandler.h"

namespace Korvo::Demo
{

/// The server-to-client side of a connection: the handlers of packet results and packet errors,
/// by packet number, filled when the connection registers its commands. A concrete stub may
/// also name handler slots (HandlerFields) that the registration fills with the handlers of the
/// same name.
class ExampleBaseNetworkStub
{
public:
	using RES_Packet1 = Demo::RES_Packet1;
	using RES_Packet2 = Demo::RES_Packet2;
	using RES_Packet3 = Demo::RES_Packet3;
	using RES_PacketError = Demo::RES_PacketError;

	/// A named handler slot of a concrete stub.
	struct HandlerField
	{
		std::string name;
		PacketHandlerField field;
	};

	virtual ~ExampleBaseNetworkStub() = default;

	/// One handler per packet number in each map.
	std::map<ExamplePacket, PacketHandler> StubDictionary;
	std::map<ExamplePacket, PacketHandler> StubErrorDictionary;

	/// A result arrives: one log line "<packet> : ", then the packet's handler of this form, if any.
	virtual void ProcessReceived(ExamplePacket packet, const PacketResultPtr& result1);
	virtual void ProcessReceived(ExamplePacket packet, const PacketResultPtr& result1, const PacketResultPtr& result2);
	virtual void ProcessReceived(ExamplePacket packet, const PacketResultPtr& result1, const PacketResultPtr& result2,
	                             const PacketResultPtr& result3);
	/// An error arrives: the error dump, then the failing packet's own error handler or, without
	/// one, the general one filed under Error.
	virtual void ProcessReceived(ExamplePacket packet, const PacketResultError& error);

	/// The result handler of the packet; null without one.
	const PacketHandler* GetDelegate(ExamplePacket packet) const;
	/// The same, of one form (RES_Packet1, 2 or 3); null when the handler is of another form.
	template <typename TDelegate> const TDelegate* GetDelegate(ExamplePacket packet) const
	{
		const PacketHandler* handler = GetDelegate(packet);
		return handler ? std::get_if<TDelegate>(handler) : nullptr;
	}

	/// Writes the error dump as one error line: the packet between two rules, "<Error> : <ErrorMessage>",
	/// then each detail key with its texts, one text a line.
	void PrintPacket(ExamplePacket packet, const PacketResultError& error) const;
	/// Writes the packet's name between two rules.
	void PrintPacket(ExamplePacket packet) const;

	/// The stub's named handler slots; none in the base.
	virtual std::vector<HandlerField> HandlerFields() { return {}; }

private:
	static void LogArrival(ExamplePacket packet);
};

} // namespace Korvo::Demo
