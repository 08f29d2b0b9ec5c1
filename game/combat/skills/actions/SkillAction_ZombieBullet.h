#pragma once

#include "game/combat/skills/SkillBase.h"

/// Four shots of the owner's base attack (its row and weapon numbers) from the unit the raise
/// passed, up, right, down and left.
class SkillAction_ZombieBullet : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;

protected:
	std::string CheckRow() const override { return NeedsTargetUnit(); }
};
