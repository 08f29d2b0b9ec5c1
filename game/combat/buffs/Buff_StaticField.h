#pragma once

#include "game/combat/buffs/BuffData.h"

/// Damage over time from a static field (three strengths, one key each): the holder's per-frame
/// tick deals it, so the buff itself only keeps time.
class Buff_StaticField final : public BuffData
{
public:
	using BuffData::BuffData;
};
