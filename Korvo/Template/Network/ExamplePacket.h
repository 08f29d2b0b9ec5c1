#pragma once

#include <string>

namespace Korvo::Demo
{

/// The packet numbers of the demo's network layer. Other numbers may arrive; they have no name.
enum class ExamplePacket : int
{
	Login = 0,
	Error = 1,
};

/// The packet's enumeration name, or its number when it has none.
std::string PacketName(ExamplePacket packet);

} // namespace Korvo::Demo
