/*
 * Registers the five pool template paths with the type registry, each under the same name as its
 * member.
 */
#include "game/combat/ResourceManager.h"

#include "engine/TypeRegistry.h"

void ResourceManager::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<ResourceManager>()
	    .Field("unitPool", &ResourceManager::unitPool)
	    .Field("bulletPool", &ResourceManager::bulletPool)
	    .Field("ability", &ResourceManager::ability)
	    .Field("uiPool", &ResourceManager::uiPool)
	    .Field("effectPool", &ResourceManager::effectPool);
}
