#pragma once

#include "game/combat/SkillBase.h"

/// Leaves a burning patch where the owner stands, lasting the row's lifetime scaled by
/// EffectDuration; only while a room is being played.
class SkillAction_FlameShoes : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
};
