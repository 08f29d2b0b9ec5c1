#pragma once

#include "game/combat/skills/SkillBase.h"

/// The enemies' projectiles fly at half speed while the skill is held.
class SkillAction_ArtificialEye : public SkillBase
{
public:
	static constexpr float kSlowed = 0.5f;

	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
	void Release() override;
};
