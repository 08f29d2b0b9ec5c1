/*
 * Spawns the hide effect on the target and buffs the owner; without a target neither happens.
 */
#include "game/combat/skills/actions/SkillAction_InvisibleCloak.h"

#include "game/combat/common/UtilTask.h"
#include "game/combat/scene/UtilEffect.h"
#include "game/combat/units/UnitActor.h"

namespace
{
constexpr const char* kHideEffect = "Effect_Hide";
} // namespace

void SkillAction_InvisibleCloak::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	if (!target)
		return;
	UtilEffect::Spawn(kHideEffect, target->GetTransform(), target->GetPosition());
	AddOwnerBuff(kBuff);
}

// A row duration of 2 s with an EffectDuration of 1.5 gives 3000 ms; with the owner gone, the
// row's time stands unscaled.
int SkillAction_InvisibleCloak::Duration() const
{
	const UnitActor* owner = Owner.Get();
	const float scale = owner ? owner->stats[StatsType::EffectDuration] : 1.0f;
	return UtilTask::Milliseconds(TableSkillLevelData->duration() * scale);
}
