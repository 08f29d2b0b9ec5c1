/*
 * Keeps at most one projectile out for the skill: each execution gives the previous one back to
 * the ability pool, builds the shot's parameters from the row, then spawns and starts a new one.
 * The pooled reference kept here is what the next execution or the release returns.
 */
#include "game/combat/skills/actions/Zelto/SkillAction_DistortionMagnet.h"

#include <limits>

#include "game/combat/scene/PoolManager.h"
#include "game/combat/skills/SkillObjectProj.h"
#include "game/combat/skills/UtilProj.h"
#include "game/combat/skills/UtilSkillObject.h"
#include "game/combat/units/UnitActor.h"

namespace Zelto
{

void SkillAction_DistortionMagnet::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	UnitActor* owner = Owner.Get();
	if (!owner)
		return;
	// Returned before the spawn, so an execution whose spawn fails leaves no magnet out; on the
	// first execution the reference is still empty.
	m_skill.Return();
	// The largest lifetime factor: the magnet lasts until something else ends it.
	const ProjParam param = UtilProj::GetParam(
	    *TableSkillLevelData, static_cast<int>(owner->stats.Damage()), 1.0f, 0.0f, std::numeric_limits<float>::max(), 0,
	    0, EnemyTeam(), owner->GetPosition(), Engine::Vector3::Zero(), owner->GetTransform(), nullptr);
	SkillObjectProj* magnet = UtilSkillObject::Spawn<SkillObjectProj>(param.prefab, param.parent.Get());
	if (!magnet)
		return;
	magnet->Init(owner, param.parent.Get(), param.direction, param, PoolManager::Ability());
	m_skill = PooledRef<SkillObjectProj>(magnet, PoolManager::Ability());
}

void SkillAction_DistortionMagnet::Release()
{
	SkillBase::Release();
	m_skill.Return();
}

} // namespace Zelto
