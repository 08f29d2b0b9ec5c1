#include "game/combat/SkillAction_VampireBrooch.h"

#include "game/combat/UnitActor.h"
#include "game/combat/UtilDamage.h"

void SkillAction_VampireBrooch::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	if (UnitActor* owner = Owner.Get())
		owner->TakeHeal(owner, UtilDamage::ToInt(owner->stats.Health() * TableSkillLevelData->healRate()));
}
