/*
 * Links a placed group to its Location and collects the objects of the UnitTag components found
 * under it.
 */
#include "game/flow/LocationUnit.h"

#include "game/combat/UnitTag.h"
#include "game/flow/Location.h"

Location* LocationUnit::GetLocation() const
{
	return location.Get();
}

void LocationUnit::Bake(Location* owner)
{
	location = owner;
	// Cleared first, so that baking again replaces the list instead of doubling it.
	groupUnits.clear();
	std::vector<UnitTag*> placed;
	GetGameObject()->GetComponentsInChildren(placed, true);
	for (const UnitTag* unit : placed)
		groupUnits.emplace_back(unit->GetGameObject());
}
