/*
 * Sets the enemy team's projectile time scale outright, so repeated executions do not compound,
 * and writes plain 1 back on release.
 */
#include "game/combat/skills/actions/SkillAction_ArtificialEye.h"

#include "game/combat/common/IRunBridge.h"

void SkillAction_ArtificialEye::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	IRunBridge::Current().SetProjTimeScale(EnemyTeam(), kSlowed);
}

void SkillAction_ArtificialEye::Release()
{
	SkillBase::Release();
	IRunBridge::Current().SetProjTimeScale(EnemyTeam(), 1.0f);
}
