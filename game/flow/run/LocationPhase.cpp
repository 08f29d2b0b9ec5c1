/*
 * Starts the locations of one phase together and reports when all of them are clear.
 */
#include "game/flow/run/LocationPhase.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "game/flow/run/Location.h"

void LocationPhase::Init()
{
	for (const Engine::Ref<Location>& location : locations)
		if (location)
			location->Init();
}

bool LocationPhase::IsClear() const
{
	// Destroyed locations are skipped, and a phase with no locations is clear at once.
	return std::ranges::all_of(locations,
	                           [](const Engine::Ref<Location>& location) { return !location || location->isClear; });
}

void LocationPhase::Bake()
{
	std::vector<Location*> found;
	GetGameObject()->GetComponentsInChildren(found, true);
	locations.assign(found.begin(), found.end());
}
