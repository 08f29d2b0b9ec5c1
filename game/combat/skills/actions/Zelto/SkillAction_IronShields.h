#pragma once

#include "game/combat/scene/PooledRef.h"
#include "game/combat/skills/SkillBase.h"

class SkillObjectShield;

namespace Zelto
{

/// A ring of shields on the owner's body (the row's template, scaled by ProjScale) with the row's
/// own numbers: `value` degrees a second, `damageRate` of the owner's Damage per touch, the
/// bullet and knockback switches, gone after `duration` seconds (not scaled by EffectDuration).
/// Each execution replaces the ring; the ring goes with the skill.
class SkillAction_IronShields : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
	void Release() override;
	/// The ring placed last, while it is out.
	SkillObjectShield* GetShield() const { return m_skill.Get(); }

private:
	PooledRef<SkillObjectShield> m_skill;
};

/// The same ring under another name.
class SkillAction_SuperAlloyShields : public SkillAction_IronShields
{
public:
	using SkillAction_IronShields::SkillAction_IronShields;
};

} // namespace Zelto
