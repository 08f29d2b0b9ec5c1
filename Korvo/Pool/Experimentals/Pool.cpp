/*
 * Supplies the rules BasicPool leaves to the pool: a name without a spawner throws, for spawns and
 * returns alike.
 */
#include "Korvo/Pool/Experimentals/Pool.h"

#include "engine/TypeRegistry.h"

namespace Korvo::Experimentals
{

Spawner* Pool::SpawnerToSpawn(std::string_view name)
{
	// A spawner whose template does not exist is registered under the empty name, so this test
	// must come before the lookup.
	if (name.empty())
		throw UnsignedPoolException();
	Spawner* spawner = Lookup(name);
	if (!spawner)
		throw NotFoundPoolException(std::string(name));
	return spawner;
}

void Pool::ReturnUnknown(Engine::GameObject* object)
{
	throw NotFoundPoolException(object->GetName());
}

void Pool::RegisterType()
{
	auto& registry = Engine::TypeRegistry::Instance();
	registry.Register<Spawner>().Field("component", &Spawner::component).Field("preload", &Spawner::preload);
	registry.Register<Pool>().Field("folder", &Pool::folder).Field("spawners", &Pool::spawners);
}

} // namespace Korvo::Experimentals
