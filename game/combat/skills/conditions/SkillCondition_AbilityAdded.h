#pragma once

#include "game/combat/skills/conditions/SkillCondition_Base.h"

/// Fires once, when its own skill is added: every addition of a skill to the unit counts each
/// ability-added condition of the unit up by one, and only the new one reaches 0.
class SkillCondition_AbilityAdded : public SkillCondition_Base
{
public:
	using SkillCondition_Base::SkillCondition_Base;

	bool IsOk() override { return count == 0; }
	void Reset() override {}
	void Update() override { ++count; }

	int count = -1;
};
