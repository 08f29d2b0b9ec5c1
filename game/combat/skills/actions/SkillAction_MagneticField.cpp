/*
 * Keeps at most one dome through a pooled reference, returning the old one before spawning the
 * next on the owner's transform.
 */
#include "game/combat/skills/actions/SkillAction_MagneticField.h"

#include "game/combat/scene/PoolManager.h"
#include "game/combat/skills/SkillObjectDome.h"
#include "game/combat/skills/UtilSkillObject.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UtilDamage.h"

void SkillAction_MagneticField::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	UnitActor* owner = Owner.Get();
	if (!owner)
		return;
	m_skill.Return();
	SkillObjectDome* dome =
	    UtilSkillObject::Spawn<SkillObjectDome>(TableSkillLevelData->prefabProj(), owner->GetTransform());
	if (!dome)
		return;
	const auto& row = *TableSkillLevelData;
	// A rangeRadius of 2 with a ProjScale of 1.5 gives a local scale of 3.
	dome->GetTransform()->SetLocalScale(Engine::Vector3::One() * (row.rangeRadius() * owner->stats.ProjScale()));
	// The tick damage is worked out here from the owner's current Damage and passed in as a whole
	// number.
	dome->Init(owner, row.duration() * owner->stats.EffectDuration(), row.value(),
	           UtilDamage::ToInt(row.damageRate() * owner->stats.Damage()));
	m_skill = PooledRef<SkillObjectDome>(dome, PoolManager::Ability());
}
