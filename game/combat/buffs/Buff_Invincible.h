#pragma once

#include "game/combat/buffs/BuffData.h"

/// The hero blinks and takes no damage while it lasts (after a rebirth). Other units hold and
/// time it without effect.
class Buff_Invincible final : public BuffData
{
public:
	using BuffData::BuffData;

	void BeginBuff() override;
	void EndBuff() override;

private:
	void SetInvincible(bool enable);
};
