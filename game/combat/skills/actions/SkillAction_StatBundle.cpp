/*
 * Adds the row's bundle without removing earlier ones, so executions stack; Release removes them
 * by the Stats key.
 */
#include "game/combat/skills/actions/SkillAction_StatBundle.h"

#include "game/combat/units/UnitActor.h"

void SkillAction_StatBundle::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	if (UnitActor* owner = Owner.Get())
		owner->AddStatsModifier(RowStats());
}

void SkillAction_StatBundle::Release()
{
	SkillBase::Release();
	if (UnitActor* owner = Owner.Get())
		owner->RemoveStatsModifier(TableSkillLevelData->stats());
}
