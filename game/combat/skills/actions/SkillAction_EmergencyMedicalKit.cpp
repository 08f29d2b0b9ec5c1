/*
 * Sizes the heal by the owner's Health, not the target's, and names the owner as healer; both
 * units must be present.
 */
#include "game/combat/skills/actions/SkillAction_EmergencyMedicalKit.h"

#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UtilDamage.h"

void SkillAction_EmergencyMedicalKit::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	UnitActor* owner = Owner.Get();
	if (target && owner)
		target->TakeHeal(owner, UtilDamage::ToInt(owner->stats.Health() * TableSkillLevelData->healRate()));
}
