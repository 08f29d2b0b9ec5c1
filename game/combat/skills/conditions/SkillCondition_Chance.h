#pragma once

#include "game/combat/common/UtilRandom.h"
#include "game/combat/skills/conditions/SkillCondition_Base.h"

/// Fires with the chance of the row's conditionValue at each raise (1 or more always, below 0
/// never), drawn from the shared generator.
class SkillCondition_Chance : public SkillCondition_Base
{
public:
	using SkillCondition_Base::SkillCondition_Base;

	bool IsOk() override { return UtilRandom::Exam(ConditionValue()); }
	void Reset() override {}
	void Update() override {}
};

/// At the kills of the owner.
class SkillCondition_ProbKill : public SkillCondition_Chance
{
public:
	using SkillCondition_Chance::SkillCondition_Chance;
};

/// At the damaging hits of the owner's projectiles.
class SkillCondition_ProbHit : public SkillCondition_Chance
{
public:
	using SkillCondition_Chance::SkillCondition_Chance;
};
