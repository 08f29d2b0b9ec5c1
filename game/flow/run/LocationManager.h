#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class LocationPhase;

/// The phases of a room's fight, in order. The room's routine starts one phase at a time and
/// moves on once it is clear and no enemy is left; it never goes back, as a room is destroyed
/// when it is left.
class LocationManager : public Engine::Component
{
public:
	const std::vector<Engine::Ref<LocationPhase>>& Phases() const { return locationPhases; }
	int CurrentPhaseId() const { return currentPhaseId; }
	/// Starts the current phase; false, touching nothing, once every phase is done.
	bool StartPhase();
	/// Every location of the current phase is clear.
	bool IsPhaseClear() const;
	void NextPhase() { ++currentPhaseId; }
	/// Every phase is done.
	bool IsClear() const;
	/// Collects every phase among its children, in hierarchy order.
	void Bake();

protected:
	void Awake() override { Bake(); }
	bool WantsUpdates() const override { return false; }

private:
	LocationPhase* CurrentPhase() const;

	std::vector<Engine::Ref<LocationPhase>> locationPhases;
	int currentPhaseId = 0;
};
