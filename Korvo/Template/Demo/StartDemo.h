#pragma once

#include "engine/Component.h"

namespace Korvo::Demo
{

/// The demo's boot, on an object of the demo scene: when it wakes it sets up the localisation
/// context, opens the template user data (and shows the texts in the language saved there;
/// a new day since the last opening moves the attendance on),
/// makes the demo's pools, and starts the demo's first game phase.
class StartDemo : public Engine::Component
{
protected:
	void Awake() override;
	bool WantsUpdates() const override { return false; }
};

} // namespace Korvo::Demo
