/*
 * Gathers the objects that carry a UnitTag; baking again replaces the list.
 */
#include "game/flow/run/LocationUnit.h"

#include "game/combat/units/UnitTag.h"

void LocationUnit::Bake()
{
	groupUnits.clear();
	std::vector<UnitTag*> placed;
	GetGameObject()->GetComponentsInChildren(placed, true);
	for (const UnitTag* unit : placed)
		groupUnits.emplace_back(unit->GetGameObject());
}
