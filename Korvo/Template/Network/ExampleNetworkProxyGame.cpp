/*
 * Finds the game stub through the manager on each call, giving null until Initialize has made the
 * connection.
 */
#include "Korvo/Template/Network/ExampleNetworkProxyGame.h"

#include "Korvo/Template/Network/ExampleNetworkManager.h"

namespace Korvo::Demo
{

ExampleBaseNetworkStub* ExampleNetworkProxyGame::Peer() const
{
	const auto& game = ExampleNetworkManager::Instance()->Game();
	return game ? &game->Stub : nullptr;
}

} // namespace Korvo::Demo
