/*
 * Hides the owner when the buff begins and shows it again when it ends.
 */
#include "game/combat/buffs/Buff_Invisible.h"

#include "game/combat/units/UnitActor.h"

void Buff_Invisible::BeginBuff()
{
	Owner->SetHide(true);
}

void Buff_Invisible::EndBuff()
{
	Owner->SetHide(false);
}
