/*
 * Creates one projectile at the owner's own position against the enemy team, using the owner's
 * Damage and ProjScale; without an owner nothing is created.
 */
#include "game/combat/skills/actions/SkillAction_Dynamite.h"

#include "game/combat/skills/UtilProj.h"
#include "game/combat/units/UnitActor.h"

void SkillAction_Dynamite::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	UnitActor* owner = Owner.Get();
	if (!owner)
		return;
	// The damage loses its fraction here: 12.9 goes in as 12.
	UtilProj::Create(owner, UtilProj::GetParam(*TableSkillLevelData, static_cast<int>(owner->stats.Damage()),
	                                           owner->stats.ProjScale(), TableSkillLevelData->value(), EnemyTeam(),
	                                           owner->GetPosition()));
}
