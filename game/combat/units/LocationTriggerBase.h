#pragma once

#include <string>

#include "engine/Component.h"

/// The trigger area a group of monsters is bound to in the unit registry: the group wakes
/// together when the area is entered or one of them is hit. The rooms' locations implement it.
class LocationTriggerBase : public Engine::Component
{
public:
	/// Keeps the area from waking its group again.
	virtual void DisableTrigger() = 0;
	/// The name of the location the area belongs to, for messages.
	virtual std::string LocationName() const = 0;
};
