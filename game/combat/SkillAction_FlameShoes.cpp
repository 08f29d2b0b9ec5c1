/*
 * Creates one projectile at the owner's own position with a zero vector for direction, so the
 * target does not decide where it lands.
 */
#include "game/combat/SkillAction_FlameShoes.h"

#include "game/combat/GameHierachy.h"
#include "game/combat/IRunBridge.h"
#include "game/combat/UnitActor.h"
#include "game/combat/UtilProj.h"

void SkillAction_FlameShoes::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	UnitActor* owner = Owner.Get();
	// The base has run by now, so its part happens even when no patch is made.
	if (!owner || !IRunBridge::Current().IsRoomPlaying())
		return;
	UtilProj::Create(owner, UtilProj::GetParam(*TableSkillLevelData, static_cast<int>(owner->stats.Damage()),
	                                           owner->stats.ProjScale(), 0.0f, owner->stats.EffectDuration(), 0, 0,
	                                           EnemyTeam(), owner->GetPosition(), Engine::Vector3::Zero(),
	                                           GameHierachy::Bullet(), nullptr));
}
