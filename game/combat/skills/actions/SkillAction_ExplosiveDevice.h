#pragma once

#include "game/combat/skills/SkillBase.h"

/// A blast where the unit the raise passed stands (the killed enemy of a kill skill).
class SkillAction_ExplosiveDevice : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
};
