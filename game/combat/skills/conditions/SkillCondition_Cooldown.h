#pragma once

#include <limits>

#include "game/combat/skills/conditions/SkillCondition_Base.h"

/// Fires once per interval of the skill (its row's interval, scaled by the owner's attack
/// interval when the row says so, read at every test). It starts passed, so the skill fires as
/// soon as it exists.
class SkillCondition_Cooldown : public SkillCondition_Base
{
public:
	using SkillCondition_Base::SkillCondition_Base;

	bool IsOk() override { return IsCooldownOver(m_startCooldown); }
	void Reset() override;
	void Update() override {}

	/// Game time of the last use (the lowest float before the first).
	double StartCooldown() const { return m_startCooldown; }

private:
	double m_startCooldown = std::numeric_limits<float>::lowest();
};

/// The same cooldown for a skill that answers blows its unit takes. Not a SkillCondition_Cooldown:
/// the cooldown gauge of the heads-up display does not show it.
class SkillCondition_CooldownAndHit : public SkillCondition_Base
{
public:
	using SkillCondition_Base::SkillCondition_Base;

	bool IsOk() override { return IsCooldownOver(m_startCooldown); }
	void Reset() override;
	void Update() override {}

private:
	double m_startCooldown = std::numeric_limits<float>::lowest();
};
