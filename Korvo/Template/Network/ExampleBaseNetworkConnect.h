#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Korvo/Template/Network/ExampleBaseNetworkProxy.h"
#include "Korvo/Template/Network/ExampleBaseNetworkStub.h"
#include "Korvo/Template/Network/ExamplePacketCommand.h"

class EventMessage;

namespace Korvo::Demo
{

/// One connection kind of the network layer: a proxy that sends and the stub that answers, and
/// the commands whose handlers the stub calls. A connection registers its command family once,
/// when it is made: each command's marked handlers are bound to the stub's slots of the same
/// names and filed under their packet numbers.
class ExampleBaseNetworkConnect
{
public:
	virtual ~ExampleBaseNetworkConnect() = default;

	virtual ExampleBaseNetworkProxy* BaseProxy() = 0;
	virtual ExampleBaseNetworkStub* BaseStub() = 0;
	virtual void OnConnect() {}
	virtual void OnDisconnect() {}
	virtual void OnEvent(EventMessage& /*msg*/) {}

protected:
	/// Empties the stub's handler slots (all but the two that frame every call).
	static void InitStub(ExampleBaseNetworkStub& stub);

	/// One of every command of the family TFamily (its CommandFactories), in order.
	template <typename TFamily> static bool CollectCommand(std::vector<std::shared_ptr<TFamily>>& commands)
	{
		commands.clear();
		for (const auto& make : TFamily::CommandFactories())
			commands.push_back(make());
		return true;
	}

	/// Collects the family into `commands` and registers every command's handlers with the stub;
	/// true at once when `commands` is already set, false when the family has no command.
	template <typename TFamily>
	static bool RegisterCommand(std::optional<std::vector<std::shared_ptr<TFamily>>>& commands,
	                            ExampleBaseNetworkStub& stub)
	{
		if (commands)
			return true;
		std::vector<std::shared_ptr<TFamily>> collected;
		if (!CollectCommand(collected) || collected.empty())
			return false;
		for (const auto& command : collected)
		{
			if (!command->Fun().empty())
				RegisterHandler(*command, command->Fun(), stub, false);
			if (!command->FunError().empty())
				RegisterHandler(*command, command->FunError(), stub, true);
		}
		commands = std::move(collected);
		return true;
	}

private:
	/// Binds the command's method `name` to the stub's slot of that name and files it under the
	/// method's packet number. Without the method, or without a slot or attribute, nothing is filed.
	static bool RegisterHandler(const ExamplePacketCommand& command, const std::string& name,
	                            ExampleBaseNetworkStub& stub, bool isError);
};

} // namespace Korvo::Demo
