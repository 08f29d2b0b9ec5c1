#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

/// Holds the monsters placed in a room template for one location: marker objects carrying a
/// UnitTag, named after the monster template ("Monster_Normal_001 (2)") and standing where the
/// monster will. They are only data: the trigger spawns real units in their place.
class LocationUnit : public Engine::Component
{
public:
	const std::vector<Engine::Ref<Engine::GameObject>>& GroupUnits() const { return groupUnits; }
	/// Collects every placed monster among its children, in hierarchy order.
	void Bake();

protected:
	bool WantsUpdates() const override { return false; }

private:
	std::vector<Engine::Ref<Engine::GameObject>> groupUnits;
};
