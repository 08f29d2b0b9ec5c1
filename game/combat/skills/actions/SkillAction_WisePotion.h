#pragma once

#include "game/combat/skills/SkillBase.h"

/// Sends the owner berserk ("Buff_Berserk_1") at once, for the row's duration scaled by
/// EffectDuration.
class SkillAction_WisePotion : public SkillBase
{
public:
	using SkillBase::SkillBase;

	/// The buff it gives.
	static constexpr std::string_view kBuff = "Buff_Berserk_1";

	void Execute(UnitActor* target) override;
};
