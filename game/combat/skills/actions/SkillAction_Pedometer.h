#pragma once

#include "game/combat/skills/SkillBase.h"

/// Experience for walking: the row's value times the owner's MoveSpeed, which does not count as
/// a gain for the experience-gain skills.
class SkillAction_Pedometer : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
};
