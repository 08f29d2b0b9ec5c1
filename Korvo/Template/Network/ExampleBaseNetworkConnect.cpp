/*
 * Binds a command's handlers to a stub when a connection is made. InitStub first empties the named
 * slots; RegisterHandler then finds the method and the slot by the same name, fills the slot and
 * files the handler by packet number for later dispatch.
 */
#include "Korvo/Template/Network/ExampleBaseNetworkConnect.h"

#include <algorithm>

#include "engine/Log.h"

namespace Korvo::Demo
{

namespace
{
/// Stores `handler` in `field` when both are of one form; false when they differ.
bool Fill(const PacketHandlerField& field, const PacketHandler& handler)
{
	// The index check keeps std::get below from throwing; it relies on both variants listing their
	// forms in the same order.
	if (field.index() != handler.index())
		return false;
	std::visit(
	    [&handler](auto* slot)
	    {
		    using Slot = std::remove_pointer_t<decltype(slot)>;
		    *slot = std::get<Slot>(handler);
	    },
	    field);
	return true;
}
} // namespace

void ExampleBaseNetworkConnect::InitStub(ExampleBaseNetworkStub& stub)
{
	for (ExampleBaseNetworkStub::HandlerField& slot : stub.HandlerFields())
	{
		if (slot.name == "AfterRmiInvocation" || slot.name == "BeforeRmiInvocation")
			continue;
		// The field holds a pointer to the slot, so clearing through this temporary list still
		// reaches the stub.
		std::visit([](auto* field) { *field = nullptr; }, slot.field);
	}
}

bool ExampleBaseNetworkConnect::RegisterHandler(const ExamplePacketCommand& command, const std::string& name,
                                                ExampleBaseNetworkStub& stub, bool isError)
{
	const ExamplePacketCommand::Method* method = command.FindMethod(name);
	if (!method)
		return true;
	const std::vector<ExampleBaseNetworkStub::HandlerField> fields = stub.HandlerFields();
	const auto field = std::find_if(fields.begin(), fields.end(),
	                                [&name](const ExampleBaseNetworkStub::HandlerField& f) { return f.name == name; });
	if (!method->attribute || field == fields.end())
		return true;
	// Results and errors have separate maps, so one packet can have a handler in each.
	auto& dictionary = isError ? stub.StubErrorDictionary : stub.StubDictionary;
	const ExamplePacket number = method->attribute->Number;
	// Checked before Fill, so a duplicate changes neither the slot nor the map: the first handler
	// registered stays.
	if (dictionary.contains(number))
	{
		Engine::Log::Error("network command " + command.Name() + ": packet " + PacketName(number) +
		                   " already has a handler; " + name + " not registered");
		return true;
	}
	// Filling comes before filing, so a handler of the wrong form is never filed either.
	if (!Fill(field->field, method->handler))
	{
		Engine::Log::Error("network command " + command.Name() + ": handler " + name +
		                   " does not fit the stub's slot of that name; not registered");
		return true;
	}
	dictionary.emplace(number, method->handler);
	return true;
}

} // namespace Korvo::Demo
