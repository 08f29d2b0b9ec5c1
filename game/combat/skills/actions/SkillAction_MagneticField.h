#pragma once

#include "game/combat/scene/PooledRef.h"
#include "game/combat/skills/SkillBase.h"

class SkillObjectDome;

/// A slowing dome around the owner (the row's rangeRadius, scaled by ProjScale): the row's value
/// off the speed of the enemies inside, and the row's damageRate of the owner's Damage per tick,
/// for the row's duration scaled by EffectDuration. Each execution replaces the dome.
class SkillAction_MagneticField : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
	/// The dome placed last, while it is out.
	SkillObjectDome* GetDome() const { return m_skill.Get(); }

private:
	PooledRef<SkillObjectDome> m_skill;
};
