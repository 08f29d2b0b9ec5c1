#pragma once

#include "game/combat/skills/SkillBase.h"

/// Executes the unit the raise passed (its whole Health, past damage reduction), unless it is an
/// elite (a champion or unique).
class SkillAction_VitalPointDetector : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;

protected:
	std::string CheckRow() const override { return NeedsTargetUnit(); }
};
