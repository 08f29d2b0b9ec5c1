/*
 * Execute reads the scale and lifetime rate from the owner's stats and hands them to Ignite, which
 * checks the room and creates the patch. Ignite is static and holds no state, so a caller can
 * supply its own row and numbers.
 */
#include "game/combat/skills/actions/SkillAction_FlameShoes.h"

#include "game/combat/common/IRunBridge.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/skills/UtilProj.h"
#include "game/combat/units/UnitActor.h"

void SkillAction_FlameShoes::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	if (UnitActor* owner = Owner.Get())
		Ignite(owner, *TableSkillLevelData, EnemyTeam(), owner->stats.ProjScale(), owner->stats.EffectDuration());
}

void SkillAction_FlameShoes::Ignite(UnitActor* owner, const Korvo::Table::TableSkillLevelData& row, Team enemies,
                                    float scale, float lifeTimeRate)
{
	// Outside a played room the call does nothing, and it is not retried later.
	if (!owner || !IRunBridge::Current().IsRoomPlaying())
		return;
	UtilProj::Create(owner, UtilProj::GetParam(row, static_cast<int>(owner->stats.Damage()), scale, 0.0f, lifeTimeRate,
	                                           0, 0, enemies, owner->GetPosition(), Engine::Vector3::Zero(),
	                                           GameHierachy::Bullet(), nullptr));
}
