#pragma once

#include "game/combat/scene/PooledRef.h"
#include "game/combat/skills/SkillBase.h"

class SkillObjectProj;

namespace Zelto
{

/// A lasting projectile of the row, from the ability pool, riding on its owner as a child: it
/// hurts the enemies it touches with the owner's Damage (scale 1) and has no timed end. It stays
/// across rooms until the next execution replaces it, the skill is released, or its pierces are
/// used up.
class SkillAction_DistortionMagnet : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
	void Release() override;
	/// The magnet placed last, while it is out.
	SkillObjectProj* GetMagnet() const { return m_skill.Get(); }

private:
	PooledRef<SkillObjectProj> m_skill;
};

/// The same magnet under another name.
class SkillAction_Fluxor : public SkillAction_DistortionMagnet
{
public:
	using SkillAction_DistortionMagnet::SkillAction_DistortionMagnet;
};

} // namespace Zelto
