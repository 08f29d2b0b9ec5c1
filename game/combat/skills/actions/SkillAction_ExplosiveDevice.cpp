/*
 * Places a plain shot on the target's position as read at execution; without a target there is no
 * blast.
 */
#include "game/combat/skills/actions/SkillAction_ExplosiveDevice.h"

#include "game/combat/skills/UtilProj.h"
#include "game/combat/units/UnitActor.h"

void SkillAction_ExplosiveDevice::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	if (target)
		UtilProj::Create(Owner.Get(), PlainShot(EnemyTeam(), target->GetPosition()));
}
