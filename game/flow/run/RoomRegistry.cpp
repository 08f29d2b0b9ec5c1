#include "game/flow/RoomRegistry.h"

#include "engine/TypeRegistry.h"
#include "game/flow/Location.h"
#include "game/flow/LocationManager.h"
#include "game/flow/LocationPhase.h"
#include "game/flow/LocationTrigger.h"
#include "game/flow/LocationUnit.h"
#include "game/flow/Room.h"
#include "game/flow/RoomEscape.h"
#include "game/flow/RoomManager.h"
#include "game/flow/RoomStart.h"
#include "game/flow/SpawnPosition.h"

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
