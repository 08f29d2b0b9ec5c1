#pragma once

#include "game/combat/buffs/BuffData.h"

/// Hidden while it lasts: no damage is taken and the unit is drawn at half opacity.
class Buff_Invisible final : public BuffData
{
public:
	using BuffData::BuffData;

	void BeginBuff() override;
	void EndBuff() override;
};
