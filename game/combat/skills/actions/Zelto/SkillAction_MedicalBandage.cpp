/*
 * Executing hooks OnKill to the owner's kill event, and each kill then heals the owner with itself
 * as the source.
 */
#include "game/combat/skills/actions/Zelto/SkillAction_MedicalBandage.h"

#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UtilDamage.h"
#include "game/combat/units/UtilUnit.h"

namespace Zelto
{

void SkillAction_MedicalBandage::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	HookOwner(&UnitActor::onKill, [this](UnitActor* killed) { OnKill(killed); });
}

void SkillAction_MedicalBandage::OnKill(UnitActor* /*killedUnit*/)
{
	UnitActor* owner = Owner.Get();
	// With Health 200 and a healRate of 0.25 a kill heals 50; an owner no longer valid gets
	// nothing.
	if (UtilUnit::IsValid(owner))
		owner->TakeHeal(owner, UtilDamage::ToInt(owner->stats.Health() * TableSkillLevelData->healRate()));
}

} // namespace Zelto
