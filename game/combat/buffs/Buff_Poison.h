#pragma once

#include "game/combat/buffs/BuffData.h"

/// Damage over time from poison: the holder's per-frame tick deals it, so the buff itself only
/// keeps time.
class Buff_Poison final : public BuffData
{
public:
	using BuffData::BuffData;
};
