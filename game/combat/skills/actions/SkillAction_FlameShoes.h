#pragma once

#include "game/combat/skills/SkillBase.h"

/// Leaves a burning patch where the owner stands, lasting the row's lifetime scaled by
/// EffectDuration; only while a room is being played.
class SkillAction_FlameShoes : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;

	/// A burning patch of the row where the owner stands, its size and lifetime scaled by these;
	/// nothing unless a room is being played.
	static void Ignite(UnitActor* owner, const Korvo::Table::TableSkillLevelData& row, Team enemies, float scale,
	                   float lifeTimeRate);
};
