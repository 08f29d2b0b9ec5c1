/*
 * Creates one projectile at the target's position with the owner's Damage and ProjScale, and needs
 * both units to be present.
 */
#include "game/combat/skills/actions/SkillAction_SimpleProj.h"

#include "Korvo/Util/Util.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/skills/UtilProj.h"
#include "game/combat/units/UnitActor.h"

void SkillAction_SimpleProj::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	UnitActor* owner = Owner.Get();
	if (!target || !owner)
		return;
	// The direction runs from owner to target, so the shot continues past the target; a row that
	// does not turn its shots passes a zero vector.
	const Engine::Vector3 direction = TableSkillLevelData->updateRoation()
	                                      ? Korvo::Util::Direction(owner->GetPosition(), target->GetPosition())
	                                      : Engine::Vector3::Zero();
	UtilProj::Create(owner, UtilProj::GetParam(*TableSkillLevelData, static_cast<int>(owner->stats.Damage()),
	                                           owner->stats.ProjScale(), 0.0f, 1.0f, 0, 0, RowTeam(),
	                                           target->GetPosition(), direction, GameHierachy::Bullet(), nullptr));
}
