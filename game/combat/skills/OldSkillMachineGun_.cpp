#include "game/combat/OldSkillMachineGun_.h"

#include "game/combat/MachineGunBurst.h"
#include "game/combat/UnitActor.h"

Engine::Routine OldSkillMachineGun_::PresentActionAsync()
{
	return MachineGunBurst::Fire(Owner.Get(), Target, TableSkillLevelData, SpawnPosition, RowTeam(),
	                             [this] { return RefreshAction(); });
}
