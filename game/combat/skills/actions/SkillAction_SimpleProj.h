#pragma once

#include "game/combat/skills/SkillBase.h"

/// One shot from the unit the raise passed, aimed away from the owner when the row turns shots.
class SkillAction_SimpleProj : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;

protected:
	std::string CheckRow() const override { return NeedsTargetUnit(); }
};
