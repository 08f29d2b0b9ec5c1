#pragma once

#include "game/combat/skills/conditions/SkillCondition_Base.h"

/// Fires once the owner has walked more than the row's conditionValue since the last use. The
/// distance is counted from the owner's whole travelled distance, so a skill added late counts
/// what was walked before it at its first update.
class SkillCondition_Move : public SkillCondition_Base
{
public:
	using SkillCondition_Base::SkillCondition_Base;

	bool IsOk() override { return ConditionValue() < m_distance; }
	/// The distance since the last use starts over; what was counted up to now stays counted.
	void Reset() override { m_distance = 0.0f; }
	void Update() override;

	float Distance() const { return m_distance; }

private:
	float m_distance = 0.0f;
	float m_prevAccumulation = 0.0f;
};
