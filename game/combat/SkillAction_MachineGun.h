#pragma once

#include "engine/Routine.h"
#include "game/combat/SkillBase.h"

/// A burst at the target: ProjCount × count volleys, MachineGunRapidfire apart, each a main shot
/// with the owner's side, back and arc shots when it has them. A new burst of the skill ends the
/// one still going; so do the owner's death and the skill's release.
class SkillAction_MachineGun : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;

protected:
	Engine::Routine Burst();

private:
	/// `count` shots `angle` degrees apart around `direction`, from `start`.
	void Shoot(int count, Engine::Vector3 direction, Engine::Vector3 start, float angle, Team team) const;
};
