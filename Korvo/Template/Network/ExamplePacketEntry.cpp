/*
 * Supplies the makers for the entry family's commands, each call of a maker giving a new shared
 * command.
 */
#include "Korvo/Template/Network/ExamplePacketEntry.h"

namespace Korvo::Demo
{

namespace
{
template <typename T> ExamplePacketEntry::Factory MakerOf()
{
	return [] { return std::make_shared<T>(); };
}
} // namespace

const std::vector<ExamplePacketEntry::Factory>& ExamplePacketEntry::CommandFactories()
{
	// Built on the first call and kept until the program ends, so the returned reference stays
	// valid.
	static const std::vector<Factory> factories{
	    MakerOf<Entry_Login>(),
	    MakerOf<PacketEntry_GetFiles>(),
	    MakerOf<PacketEntry_DownloadFiles>(),
	    MakerOf<PacketEntry_SetFilesToUpload>(),
	    MakerOf<PacketEntry_GetUserInventory>(),
	    MakerOf<PacketEntry_SetVirtualCurrency>(),
	    MakerOf<PacketEntry_Error>(),
	};
	return factories;
}

} // namespace Korvo::Demo
