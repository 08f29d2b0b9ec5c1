/*
 * Gives the buff directly in Execute, with no event to wait for.
 */
#include "game/combat/skills/actions/SkillAction_WisePotion.h"

void SkillAction_WisePotion::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	AddOwnerBuff(kBuff);
}
