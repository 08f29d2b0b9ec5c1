#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class Location;

/// One step of a room's fight: the locations placed under it, started together.
class LocationPhase : public Engine::Component
{
public:
	const std::vector<Engine::Ref<Location>>& Locations() const { return locations; }
	/// Starts every location, in hierarchy order.
	void Init();
	/// Every location of the phase is clear.
	bool IsClear() const;
	/// Collects every location among its children, in hierarchy order.
	void Bake();

protected:
	void Awake() override { Bake(); }
	bool WantsUpdates() const override { return false; }

private:
	std::vector<Engine::Ref<Location>> locations;
};
