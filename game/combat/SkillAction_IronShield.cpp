/*
 * Keeps at most one pooled shield on the owner: Execute swaps the old one for a new one, and
 * Release hands it back.
 */
#include "game/combat/SkillAction_IronShield.h"

#include "game/combat/PoolManager.h"
#include "game/combat/SkillObjectShield.h"
#include "game/combat/UnitActor.h"
#include "game/combat/UtilSkillObject.h"

void SkillAction_IronShield::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	UnitActor* owner = Owner.Get();
	if (!owner)
		return;
	// Returned before the spawn, so a failed spawn leaves the owner with no shield.
	m_skill.Return();
	// Without an offsetBody the shield hangs on the unit's own transform.
	Engine::Transform* body = owner->offsetBody ? owner->offsetBody.Get() : owner->GetTransform();
	SkillObjectShield* shield = UtilSkillObject::Spawn<SkillObjectShield>(TableSkillLevelData->prefabProj(), body);
	if (!shield)
		return;
	shield->GetTransform()->SetLocalScale(Engine::Vector3::One() * owner->stats.ProjScale());
	shield->SkillObject::Init(owner, TableSkillLevelData->duration() * owner->stats.EffectDuration());
	m_skill = PooledRef<SkillObjectShield>(shield, PoolManager::Ability());
}

void SkillAction_IronShield::Release()
{
	SkillBase::Release();
	m_skill.Return();
}
