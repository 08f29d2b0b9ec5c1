/*
 * Swaps the owner's ring at each execution: the old one goes back to the ability pool, the global
 * iron shield's SpawnRing makes the new one, and Init starts it with the row's numbers.
 */
#include "game/combat/skills/actions/Zelto/SkillAction_IronShields.h"

#include "game/combat/scene/PoolManager.h"
#include "game/combat/skills/SkillObjectShield.h"
#include "game/combat/skills/actions/SkillAction_IronShield.h"
#include "game/combat/units/UnitActor.h"

namespace Zelto
{

void SkillAction_IronShields::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	UnitActor* owner = Owner.Get();
	if (!owner)
		return;
	// Goes first, so the old and new rings are never held together; if the spawn then fails, the
	// owner has none.
	m_skill.Return();
	const auto& row = *TableSkillLevelData;
	SkillObjectShield* shield = ::SkillAction_IronShield::SpawnRing(*owner, row.prefabProj());
	if (!shield)
		return;
	shield->Init(owner, row.duration(), row.damageRate(), row.value(), row.canDestroyBullet(), row.canKnockback());
	m_skill = PooledRef<SkillObjectShield>(shield, PoolManager::Ability());
}

void SkillAction_IronShields::Release()
{
	SkillBase::Release();
	m_skill.Return();
}

} // namespace Zelto
