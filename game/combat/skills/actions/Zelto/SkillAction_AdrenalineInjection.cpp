/*
 * Each hit on the owner adds a stack through m_buff, which keeps the count that Release needs to
 * take them back; the skill's own release runs first.
 */
#include "game/combat/skills/actions/Zelto/SkillAction_AdrenalineInjection.h"

#include "game/combat/units/UnitActor.h"

namespace Zelto
{

void SkillAction_AdrenalineInjection::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	HookOwner(&UnitActor::onHit, [this](UnitActor* source) { OnHit(source); });
}

void SkillAction_AdrenalineInjection::OnHit(UnitActor* /*source*/)
{
	m_buff.Add(Owner.Get(), TableSkillLevelData->buff(), TableSkillLevelData->duration());
}

void SkillAction_AdrenalineInjection::Release()
{
	SkillBase::Release();
	m_buff.Remove(Owner.Get());
}

} // namespace Zelto
