/*
 * Describes the pool's template fields, after registering the base spawner record SpawnList holds.
 */
#include "Korvo/Pool/Pool.h"

#include "engine/TypeRegistry.h"

namespace Korvo
{

void Pool::RegisterType()
{
	Spawner::RegisterType();
	Engine::TypeRegistry::Instance().Register<Pool>().Field("Name", &Pool::Name).Field("SpawnList", &Pool::SpawnList);
}

} // namespace Korvo
