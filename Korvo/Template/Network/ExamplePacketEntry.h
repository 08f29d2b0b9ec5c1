#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Korvo/Template/Network/ExamplePacketCommand.h"

namespace Korvo::Demo
{

/// The command family of the entry connection (sign-in and account data). The family's commands are listed in
/// CommandFactories, which is what the connection collects; a command added here must be listed
/// there too.
class ExamplePacketEntry : public ExamplePacketCommand
{
public:
	using Factory = std::function<std::shared_ptr<ExamplePacketEntry>()>;
	/// One maker per concrete command of the family, in declaration order.
	static const std::vector<Factory>& CommandFactories();

protected:
	using ExamplePacketCommand::ExamplePacketCommand;
};

class Entry_Login : public ExamplePacketEntry
{
public:
	Entry_Login() : ExamplePacketEntry("Entry_Login") {}
};
class PacketEntry_GetFiles : public ExamplePacketEntry
{
public:
	PacketEntry_GetFiles() : ExamplePacketEntry("PacketEntry_GetFiles") {}
};
class PacketEntry_DownloadFiles : public ExamplePacketEntry
{
public:
	PacketEntry_DownloadFiles() : ExamplePacketEntry("PacketEntry_DownloadFiles") {}
};
class PacketEntry_SetFilesToUpload : public ExamplePacketEntry
{
public:
	PacketEntry_SetFilesToUpload() : ExamplePacketEntry("PacketEntry_SetFilesToUpload") {}
};
class PacketEntry_GetUserInventory : public ExamplePacketEntry
{
public:
	PacketEntry_GetUserInventory() : ExamplePacketEntry("PacketEntry_GetUserInventory") {}
};
class PacketEntry_SetVirtualCurrency : public ExamplePacketEntry
{
public:
	PacketEntry_SetVirtualCurrency() : ExamplePacketEntry("PacketEntry_SetVirtualCurrency") {}
};
class PacketEntry_Error : public ExamplePacketEntry
{
public:
	PacketEntry_Error() : ExamplePacketEntry("PacketEntry_Error") {}
};

} // namespace Korvo::Demo
