/*
 * Keeps at most one ring out through a pooled reference: Execute hands back the old ring before
 * spawning the next, and Release hands back the last.
 */
#include "game/combat/skills/actions/SkillAction_IronShield.h"

#include "game/combat/scene/PoolManager.h"
#include "game/combat/skills/SkillObjectShield.h"
#include "game/combat/skills/UtilSkillObject.h"
#include "game/combat/units/UnitActor.h"

void SkillAction_IronShield::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	UnitActor* owner = Owner.Get();
	if (!owner)
		return;
	// Comes before the spawn, so a failed spawn leaves the owner with no ring at all.
	m_skill.Return();
	SkillObjectShield* shield = SpawnRing(*owner, TableSkillLevelData->prefabProj());
	if (!shield)
		return;
	// The qualified name picks the base class's Init, with just owner and time.
	shield->SkillObject::Init(owner, TableSkillLevelData->duration() * owner->stats.EffectDuration());
	m_skill = PooledRef<SkillObjectShield>(shield, PoolManager::Ability());
}

SkillObjectShield* SkillAction_IronShield::SpawnRing(UnitActor& owner, std::string_view prefab)
{
	// Units without a body offset carry the ring on their own transform.
	Engine::Transform* body = owner.offsetBody ? owner.offsetBody.Get() : owner.GetTransform();
	SkillObjectShield* shield = UtilSkillObject::Spawn<SkillObjectShield>(prefab, body);
	if (shield)
		shield->GetTransform()->SetLocalScale(Engine::Vector3::One() * owner.stats.ProjScale());
	return shield;
}

void SkillAction_IronShield::Release()
{
	SkillBase::Release();
	m_skill.Return();
}
