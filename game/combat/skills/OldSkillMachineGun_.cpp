/*
 * Passes the aim stored by CanUse to the shared burst.
 */
#include "game/combat/skills/OldSkillMachineGun_.h"

#include "game/combat/skills/MachineGunBurst.h"
#include "game/combat/units/UnitActor.h"

Engine::Routine OldSkillMachineGun_::PresentActionAsync()
{
	// The callback holds this skill; the base destructor cancels the last token, and the burst
	// then returns without calling it again.
	return MachineGunBurst::Fire(Owner.Get(), Target, TableSkillLevelData, SpawnPosition, RowTeam(),
	                             [this] { return RefreshAction(); });
}
