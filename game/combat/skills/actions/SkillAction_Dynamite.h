#pragma once

#include "game/combat/skills/SkillBase.h"

/// A blast at the owner that throws enemies back by the row's value.
class SkillAction_Dynamite : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
};
