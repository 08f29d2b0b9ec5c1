#include "game/combat/OldSkillProj.h"

#include "game/combat/SkillAction_MonsterBaseAttack.h"
#include "game/combat/UnitActor.h"

Engine::Routine OldSkillProj::PresentActionAsync()
{
	if (TableSkillLevelData->spawnPosition() == SpawnPos::Self)
		FindSpawnPosition();
	if (UnitActor* owner = Owner.Get())
		SkillAction_MonsterBaseAttack::ShootFan(*owner, *TableSkillLevelData, RowTeam(), SpawnPosition, Direction);
	co_await Engine::WaitFrame();
}
