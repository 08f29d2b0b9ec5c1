#pragma once

#include "Korvo/DB/Stats/StatModifiers.h"
#include "game/combat/skills/SkillBase.h"

/// A kill streak: each kill of the owner adds the row's value to its damage (at most +100 %),
/// until the owner is hit.
class SkillAction_HunterGloves : public SkillBase
{
public:
	static constexpr const char* k_ModName = "SkillAction_HunterGloves";

	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
	void Release() override;
	void OnKill(UnitActor* killedUnit);
	void OnHit(UnitActor* source);

	int accKill = 0;

private:
	StatModifiers m_mods;
};
