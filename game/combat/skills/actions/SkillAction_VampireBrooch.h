#pragma once

#include "game/combat/skills/SkillBase.h"

/// The owner heals itself by the row's healRate of its Health.
class SkillAction_VampireBrooch : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
};

/// The same heal under another name.
class SkillAction_MedicalBook : public SkillAction_VampireBrooch
{
public:
	using SkillAction_VampireBrooch::SkillAction_VampireBrooch;
};
