#pragma once

#include "game/combat/skills/OldSkillBase_.h"

/// The older burst: the machine gun's volleys (MachineGunBurst) at the target found when it was
/// last asked whether it may fire, with no new search when the burst starts.
class OldSkillMachineGun_ : public OldSkillBase_
{
protected:
	Engine::Routine PresentActionAsync() override;
};
