/*
 * Registers the tag's two fields by name with the type registry.
 */
#include "game/combat/units/UnitTag.h"

#include "engine/TypeRegistry.h"

void UnitTag::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<UnitTag>()
	    .Field("groupId", &UnitTag::groupId)
	    .Field("unitKey", &UnitTag::unitKey);
}
