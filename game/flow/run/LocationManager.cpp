/*
 * Steps through the phases by index: StartPhase begins the current one, IsPhaseClear watches it
 * and NextPhase moves on.
 */
#include "game/flow/run/LocationManager.h"

#include "engine/GameObject.h"
#include "game/flow/run/LocationPhase.h"

bool LocationManager::StartPhase()
{
	if (IsClear())
		return false;
	if (LocationPhase* phase = CurrentPhase())
		phase->Init();
	return true;
}

bool LocationManager::IsPhaseClear() const
{
	const LocationPhase* phase = CurrentPhase();
	// No current phase counts as clear, so a caller waiting on it is released.
	return !phase || phase->IsClear();
}

bool LocationManager::IsClear() const
{
	// With two phases, ids 0 and 1 are playable and 2 means done.
	return currentPhaseId < 0 || currentPhaseId >= static_cast<int>(locationPhases.size());
}

void LocationManager::Bake()
{
	std::vector<LocationPhase*> found;
	GetGameObject()->GetComponentsInChildren(found, true);
	locationPhases.assign(found.begin(), found.end());
}

LocationPhase* LocationManager::CurrentPhase() const
{
	return IsClear() ? nullptr : locationPhases[static_cast<size_t>(currentPhaseId)].Get();
}
