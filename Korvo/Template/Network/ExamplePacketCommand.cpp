/*
 * Records a command's handlers by name: Declare fills the list, FindMethod searches it and returns
 * the first match or null.
 */
#include "Korvo/Template/Network/ExamplePacketCommand.h"

#include <algorithm>

namespace Korvo::Demo
{

const ExamplePacketCommand::Method* ExamplePacketCommand::FindMethod(const std::string& name) const
{
	const auto found =
	    std::find_if(m_methods.begin(), m_methods.end(), [&name](const Method& method) { return method.name == name; });
	return found == m_methods.end() ? nullptr : &*found;
}

void ExamplePacketCommand::Declare(std::string name, std::shared_ptr<BasePacketCommandAttribute> attribute,
                                   PacketHandler handler)
{
	// The attribute's type decides the role; with any other or a null attribute the method is
	// listed only. The name is copied here because the push below moves it away.
	if (dynamic_cast<const ExamplePacketCommandAttribute*>(attribute.get()))
		m_fun = name;
	else if (dynamic_cast<const ExamplePacketCommandErrorAttribute*>(attribute.get()))
		m_funError = name;
	m_methods.push_back({std::move(name), std::move(attribute), std::move(handler)});
}

} // namespace Korvo::Demo
