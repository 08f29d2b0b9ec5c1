#include "game/combat/Buff_Invisible.h"

#include "game/combat/UnitActor.h"

void Buff_Invisible::BeginBuff()
{
	Owner->SetHide(true);
}

void Buff_Invisible::EndBuff()
{
	Owner->SetHide(false);
}
