/*
 * Execute only hooks the critical kill event; the buff itself is given in OnCriticalKill, whoever
 * was killed.
 */
#include "game/combat/skills/actions/SkillAction_RagePotion.h"

#include "game/combat/units/UnitActor.h"

void SkillAction_RagePotion::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	HookOwner(&UnitActor::onCriticalKill, [this](UnitActor* killed) { OnCriticalKill(killed); });
}

void SkillAction_RagePotion::OnCriticalKill(UnitActor* /*target*/)
{
	AddOwnerBuff(kBuff);
}
