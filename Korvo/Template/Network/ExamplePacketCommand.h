#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Korvo/Template/Network/BasePacketCommandAttribute.h"
#include "Korvo/Template/Network/PacketHandler.h"

namespace Korvo::Demo
{

/// A command of the network layer: it names, among the methods it declares, the handler of its
/// result (Fun) and of its error (FunError). A connection binds them to the stub slots of the
/// same names and files them under the packet number their attribute gives.
///
/// A command class declares its methods in its constructor with Declare, in its own order; with
/// several marked alike, the last one declared wins. Commands are made once (shared) and never
/// move, so a handler may hold the command's `this`.
class ExamplePacketCommand
{
public:
	/// One method of the command: its name, the attribute it carries (may be null) and the
	/// handler that calls it on this command.
	struct Method
	{
		std::string name;
		std::shared_ptr<BasePacketCommandAttribute> attribute;
		PacketHandler handler;
	};

	virtual ~ExamplePacketCommand() = default;
	ExamplePacketCommand(const ExamplePacketCommand&) = delete;
	ExamplePacketCommand& operator=(const ExamplePacketCommand&) = delete;

	/// The command's class name.
	const std::string& Name() const { return m_name; }
	/// The result handler's name; empty when the command has none.
	const std::string& Fun() const { return m_fun; }
	/// The error handler's name; empty when the command has none.
	const std::string& FunError() const { return m_funError; }
	/// The method of that name; null without one.
	const Method* FindMethod(const std::string& name) const;

protected:
	explicit ExamplePacketCommand(std::string name) : m_name(std::move(name)) {}
	void Declare(std::string name, std::shared_ptr<BasePacketCommandAttribute> attribute, PacketHandler handler);

private:
	std::string m_name;
	std::string m_fun;
	std::string m_funError;
	std::vector<Method> m_methods;
};

} // namespace Korvo::Demo
