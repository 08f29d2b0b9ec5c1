#pragma once

#include "Korvo/Singletons/MonoSingleton.h"

/// The game scene's spawn manager: a scene singleton that holds nothing and does nothing yet;
/// monsters come from the locations and the hero's spawner.
class SpawnManager : public Korvo::MonoSingleton<SpawnManager>
{
protected:
	bool WantsUpdates() const override { return false; }
};
