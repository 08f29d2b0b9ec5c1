/*
 * Each execution puts the row's buff on the owner for the row's duration, and the release takes it
 * off through the same m_buff.
 */
#include "game/combat/skills/actions/Zelto/SkillAction_SuperSoldierSerum.h"

#include "game/combat/units/UnitActor.h"

namespace Zelto
{

void SkillAction_SuperSoldierSerum::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	m_buff.Add(Owner.Get(), TableSkillLevelData->buff(), TableSkillLevelData->duration());
}

void SkillAction_SuperSoldierSerum::Release()
{
	SkillBase::Release();
	m_buff.Remove(Owner.Get());
}

} // namespace Zelto
