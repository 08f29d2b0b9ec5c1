#include "game/combat/SkillAction_Dynamite.h"

#include "game/combat/UnitActor.h"
#include "game/combat/UtilProj.h"

void SkillAction_Dynamite::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	UnitActor* owner = Owner.Get();
	if (!owner)
		return;
	UtilProj::Create(owner, UtilProj::GetParam(*TableSkillLevelData, static_cast<int>(owner->stats.Damage()),
	                                           owner->stats.ProjScale(), TableSkillLevelData->value(), EnemyTeam(),
	                                           owner->GetPosition()));
}
