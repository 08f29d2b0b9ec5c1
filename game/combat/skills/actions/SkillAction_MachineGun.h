#pragma once

#include "game/combat/skills/SkillBase.h"

/// A burst at the target: ProjCount × count volleys, MachineGunRapidfire apart, each a main shot
/// with the owner's side, back and arc shots when it has them (MachineGunBurst). A new burst of
/// the skill ends the one still going; so do the owner's death and the skill's release.
class SkillAction_MachineGun : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
};
