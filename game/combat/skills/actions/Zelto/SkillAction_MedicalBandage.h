#pragma once

#include "game/combat/skills/SkillBase.h"

namespace Zelto
{

/// From its first execution on, every kill of the owner heals it by the row's healRate of its
/// Health, while it lives.
class SkillAction_MedicalBandage : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
	void OnKill(UnitActor* killedUnit);
};

} // namespace Zelto
