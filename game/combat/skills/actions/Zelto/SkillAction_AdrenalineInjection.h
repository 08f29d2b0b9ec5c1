#pragma once

#include "game/combat/skills/SkillBase.h"
#include "game/combat/skills/actions/Zelto/OwnerBuff.h"

namespace Zelto
{

/// From its first execution on, every hit the owner takes (re)applies the buff its row names for
/// the row's duration (not scaled by EffectDuration); the buff goes with the skill.
class SkillAction_AdrenalineInjection : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
	void Release() override;
	void OnHit(UnitActor* source);

protected:
	std::string CheckRow() const override { return NeedsBuffRow(); }

private:
	OwnerBuff m_buff;
};

} // namespace Zelto
