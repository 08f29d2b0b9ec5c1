/*
 * Grants experience through the run bridge from the owner's MoveSpeed at the moment of execution,
 * not from distance covered.
 */
#include "game/combat/skills/actions/SkillAction_Pedometer.h"

#include "game/combat/common/IRunBridge.h"
#include "game/combat/units/UnitActor.h"

void SkillAction_Pedometer::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	if (const UnitActor* owner = Owner.Get())
		IRunBridge::Current().GrantExp(TableSkillLevelData->value() * owner->stats[StatsType::MoveSpeed]);
}
