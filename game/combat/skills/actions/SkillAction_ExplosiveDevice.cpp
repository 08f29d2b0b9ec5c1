#include "game/combat/SkillAction_ExplosiveDevice.h"

#include "game/combat/UnitActor.h"
#include "game/combat/UtilProj.h"

void SkillAction_ExplosiveDevice::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	if (target)
		UtilProj::Create(Owner.Get(), PlainShot(EnemyTeam(), target->GetPosition()));
}
