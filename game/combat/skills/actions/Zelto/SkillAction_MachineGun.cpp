/*
 * Ties the row's stats bundle to the life of the skill: Init adds it, Release removes it, and
 * Execute only fires the burst. The row check, Init and Release share one test for an empty key,
 * so they must change together.
 */
#include "game/combat/skills/actions/Zelto/SkillAction_MachineGun.h"

#include "game/combat/units/UnitActor.h"

namespace Zelto
{

std::string SkillAction_MachineGun::CheckRow() const
{
	return TableSkillLevelData->stats().empty() ? std::string() : NeedsStatsRow();
}

void SkillAction_MachineGun::Init()
{
	UnitActor* owner = Owner.Get();
	if (owner && !TableSkillLevelData->stats().empty())
		owner->AddStatsModifier(RowStats());
}

void SkillAction_MachineGun::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	StartBurst();
}

void SkillAction_MachineGun::Release()
{
	SkillBase::Release();
	UnitActor* owner = Owner.Get();
	if (owner && !TableSkillLevelData->stats().empty())
		owner->RemoveStatsModifier(TableSkillLevelData->stats());
}

} // namespace Zelto
