#pragma once

#include "Korvo/DB/Stats/StatModifiers.h"
#include "game/combat/skills/SkillBase.h"

/// A critical streak: each critical blow of the owner adds the row's value to its critical damage
/// (at most +100 %), for as long as the skill is held.
class SkillAction_CombatManual : public SkillBase
{
public:
	static constexpr const char* k_ModName = "SkillAction_CombatManual";

	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
	void Release() override;
	void OnCritical(UnitActor* hitUnit);

	int criticalCount = 0;

private:
	StatModifiers m_mods;
};
