#pragma once

#include "game/combat/skills/conditions/SkillCondition_Base.h"

/// Fires on the owner's n-th executed attack after the last use, n the row's conditionValue
/// truncated.
class SkillCondition_AtkCount : public SkillCondition_Base
{
public:
	using SkillCondition_Base::SkillCondition_Base;

	bool IsOk() override { return m_attackCount >= static_cast<int>(ConditionValue()); }
	void Reset() override { m_attackCount = 0; }
	void Update() override { ++m_attackCount; }

private:
	int m_attackCount = 0;
};
