#pragma once

#include "game/combat/skills/SkillBase.h"

/// Heals the unit the raise passed by the row's healRate of the owner's Health.
class SkillAction_EmergencyMedicalKit : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
};
