#pragma once

#include "game/combat/skills/SkillBase.h"

/// From its first execution on, every critical kill of the owner sends it berserk
/// ("Buff_Berserk_1" for the row's duration, scaled by EffectDuration).
class SkillAction_RagePotion : public SkillBase
{
public:
	using SkillBase::SkillBase;

	/// The buff it gives.
	static constexpr std::string_view kBuff = "Buff_Berserk_1";

	void Execute(UnitActor* target) override;
	void OnCriticalKill(UnitActor* target);
};
