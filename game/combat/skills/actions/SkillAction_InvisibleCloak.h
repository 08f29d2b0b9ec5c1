#pragma once

#include "game/combat/skills/SkillBase.h"

/// Hides the owner: the effect "Effect_Hide" on the unit the raise passed, and the buff
/// "Buff_Invisible" on the owner for the row's duration (scaled by EffectDuration).
class SkillAction_InvisibleCloak : public SkillBase
{
public:
	using SkillBase::SkillBase;

	/// The buff it gives.
	static constexpr std::string_view kBuff = "Buff_Invisible";

	void Execute(UnitActor* target) override;
	/// The buff's time in milliseconds.
	int Duration() const;

protected:
	std::string CheckRow() const override { return NeedsTargetUnit(); }
};
