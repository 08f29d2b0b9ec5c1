/*
 * Shoots the whole fan at once when the charge ends.
 */
#include "game/combat/skills/OldSkillProj.h"

#include "game/combat/skills/actions/SkillAction_MonsterBaseAttack.h"
#include "game/combat/units/UnitActor.h"

Engine::Routine OldSkillProj::PresentActionAsync()
{
	// The owner may have moved while charging, so its spawn point is taken anew; Direction stays
	// as CanUse left it.
	if (TableSkillLevelData->spawnPosition() == SpawnPos::Self)
		FindSpawnPosition();
	if (UnitActor* owner = Owner.Get())
		SkillAction_MonsterBaseAttack::ShootFan(*owner, *TableSkillLevelData, RowTeam(), SpawnPosition, Direction);
	co_await Engine::WaitFrame();
}
