#pragma once

#include "Korvo/DB/Stats/StatModifiers.h"
#include "game/combat/skills/SkillBase.h"

/// The lower the owner's health, the faster it attacks: its AttackInterval is cut by the row's
/// value for each percent of health missing, under the row's group as source.
class SkillAction_CrisisDetectionSensor : public SkillBase
{
public:
	/// The most the interval is ever cut: an interval of 0 or less would fire cooldown skills
	/// at every frame.
	static constexpr float kMaxCut = 0.9f;

	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
	void Release() override;

	StatModifiers statsModifiers;
};
