/*
 * Empties the stub's slots before registering the game commands, since clearing afterwards would
 * unbind them.
 */
#include "Korvo/Template/Network/ExampleNetworkConnectGame.h"

namespace Korvo::Demo
{

ExampleNetworkConnectGame::ExampleNetworkConnectGame()
{
	InitStub(Stub);
	RegisterCommand(PacCommands, Stub);
}

} // namespace Korvo::Demo
