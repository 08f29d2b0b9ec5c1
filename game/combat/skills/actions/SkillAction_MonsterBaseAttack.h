#pragma once

#include "game/combat/skills/SkillBase.h"

/// A monster's shot: a fan of ProjCount × count projectiles along the aim, spread over the named
/// constant "DEF_HERO_PROJ_MAX_ANGLE".
class SkillAction_MonsterBaseAttack : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;

	/// The fan of a row from `start` along `direction`, with the owner's weapon numbers, under
	/// the owner when the row keeps its shots on it (transformChild), else under the bullet root.
	static void ShootFan(UnitActor& owner, const Korvo::Table::TableSkillLevelData& row, Team team,
	                     Engine::Vector3 start, Engine::Vector3 direction);
};
