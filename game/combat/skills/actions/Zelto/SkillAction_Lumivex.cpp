/*
 * Puts a stats bundle on top of the bandage's kill hook: the base step runs first in both methods,
 * and the release removes the bundle by the row's key.
 */
#include "game/combat/skills/actions/Zelto/SkillAction_Lumivex.h"

#include "game/combat/units/UnitActor.h"

namespace Zelto
{

void SkillAction_Lumivex::Execute(UnitActor* target)
{
	SkillAction_MedicalBandage::Execute(target);
	if (UnitActor* owner = Owner.Get())
		owner->AddStatsModifier(RowStats());
}

void SkillAction_Lumivex::Release()
{
	SkillAction_MedicalBandage::Release();
	if (UnitActor* owner = Owner.Get())
		owner->RemoveStatsModifier(TableSkillLevelData->stats());
}

} // namespace Zelto
