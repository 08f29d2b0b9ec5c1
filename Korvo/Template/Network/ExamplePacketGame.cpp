/*
 * Supplies the makers for the game family's commands, each call of a maker giving a new shared
 * command.
 */
#include "Korvo/Template/Network/ExamplePacketGame.h"

namespace Korvo::Demo
{

namespace
{
template <typename T> ExamplePacketGame::Factory MakerOf()
{
	// The new `T` is returned as a shared pointer to the family's base, so one list can hold
	// makers of different commands.
	return [] { return std::make_shared<T>(); };
}
} // namespace

const std::vector<ExamplePacketGame::Factory>& ExamplePacketGame::CommandFactories()
{
	static const std::vector<Factory> factories{
	    MakerOf<PacketGame_Login>(),
	    MakerOf<PacketGame_GetFiles>(),
	    MakerOf<PacketGame_DownloadFiles>(),
	    MakerOf<PacketGame_SetFilesToUpload>(),
	    MakerOf<PacketGame_GetUserInventory>(),
	    MakerOf<PacketGame_SetVirtualCurrency>(),
	    MakerOf<PacketGame_Error>(),
	    MakerOf<PacketGame_GetUserData>(),
	    MakerOf<PacketGame_UpdateUserData>(),
	    MakerOf<PacketGame_PurchaseItem>(),
	};
	return factories;
}

} // namespace Korvo::Demo
