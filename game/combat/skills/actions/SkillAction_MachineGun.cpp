/*
 * Hands the whole burst over to StartBurst once the base execution has run.
 */
#include "game/combat/skills/actions/SkillAction_MachineGun.h"

void SkillAction_MachineGun::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	StartBurst();
}
