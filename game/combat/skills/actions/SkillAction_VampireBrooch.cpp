/*
 * Passes the owner as both healer and healed, so a Health of 200 and a healRate of 0.1 heal 20.
 */
#include "game/combat/skills/actions/SkillAction_VampireBrooch.h"

#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UtilDamage.h"

void SkillAction_VampireBrooch::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	if (UnitActor* owner = Owner.Get())
		owner->TakeHeal(owner, UtilDamage::ToInt(owner->stats.Health() * TableSkillLevelData->healRate()));
}
