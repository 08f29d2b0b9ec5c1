/*
 * Turns packet numbers into log text; one without a name, such as 7, gives "7".
 */
#include "Korvo/Template/Network/ExamplePacket.h"

namespace Korvo::Demo
{

std::string PacketName(ExamplePacket packet)
{
	switch (packet)
	{
	case ExamplePacket::Login:
		return "Login";
	case ExamplePacket::Error:
		return "Error";
	}
	return std::to_string(static_cast<int>(packet));
}

} // namespace Korvo::Demo
