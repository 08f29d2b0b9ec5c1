/*
 * Enters the room types in the engine's type registry so that templates can use them. Room,
 * Location and LocationTrigger go through their own RegisterType, the other seven straight through
 * the registry; a new component for room templates needs its line here too.
 */
#include "game/flow/run/RoomRegistry.h"

#include "engine/TypeRegistry.h"
#include "game/flow/run/Location.h"
#include "game/flow/run/LocationManager.h"
#include "game/flow/run/LocationPhase.h"
#include "game/flow/run/LocationTrigger.h"
#include "game/flow/run/LocationUnit.h"
#include "game/flow/run/Room.h"
#include "game/flow/run/RoomEscape.h"
#include "game/flow/run/RoomManager.h"
#include "game/flow/run/RoomStart.h"
#include "game/flow/run/SpawnPosition.h"

void RoomRegistry::Register()
{
	auto& registry = Engine::TypeRegistry::Instance();
	Room::RegisterType();
	registry.Register<RoomStart>();
	registry.Register<RoomEscape>();
	registry.Register<RoomManager>();
	registry.Register<SpawnPosition>();
	registry.Register<LocationManager>();
	registry.Register<LocationPhase>();
	Location::RegisterType();
	registry.Register<LocationUnit>();
	LocationTrigger::RegisterType();
}
