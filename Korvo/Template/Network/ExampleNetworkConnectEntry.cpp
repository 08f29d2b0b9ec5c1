/*
 * Empties the stub's slots before registering the entry commands, since clearing afterwards would
 * unbind them.
 */
#include "Korvo/Template/Network/ExampleNetworkConnectEntry.h"

namespace Korvo::Demo
{

ExampleNetworkConnectEntry::ExampleNetworkConnectEntry()
{
	InitStub(Stub);
	RegisterCommand(PacCommands, Stub);
}

} // namespace Korvo::Demo
