/*
 * Switches a hero's invincibility on when the buff begins and off when it ends; for another owner
 * the cast gives null and nothing happens.
 */
#include "game/combat/buffs/Buff_Invincible.h"

#include "game/combat/units/HeroActor.h"

void Buff_Invincible::BeginBuff()
{
	SetInvincible(true);
}

void Buff_Invincible::EndBuff()
{
	SetInvincible(false);
}

void Buff_Invincible::SetInvincible(bool enable)
{
	if (auto* hero = dynamic_cast<HeroActor*>(Owner))
		hero->SetInvincible(enable);
}
