/*
 * Deals damage equal to the target's Health stat rather than its current health, crediting the
 * owner.
 */
#include "game/combat/skills/actions/SkillAction_VitalPointDetector.h"

#include "game/combat/common/EnumExtension.h"
#include "game/combat/units/UnitActor.h"

void SkillAction_VitalPointDetector::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	if (!target)
		return;
	// A unit without a data row is not taken for an elite.
	if (const auto* row = target->GetTableUnitData(); row && EnumExtension::IsElite(row->type()))
		return;
	target->TakeDamage(Owner.Get(), static_cast<int>(target->stats.Health()), false, true, false);
}
