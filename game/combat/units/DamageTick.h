#pragma once

#include "game/combat/units/UnitRef.h"

/// What a unit's per-frame damage tick reads of a damage-over-time buff, and moves on.
struct DamageTick
{
	/// Game time of the last tick (of the buff's first add before the first tick).
	double startTime = 0.0;
	/// The unit that first added the buff; each tick deals its Damage times `value`.
	UnitRef Source;
	/// The damage factor last given.
	float value = 0.0f;
};
