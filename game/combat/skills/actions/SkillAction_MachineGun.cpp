#include "game/combat/SkillAction_MachineGun.h"

void SkillAction_MachineGun::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	StartBurst();
}
