#pragma once

#include "game/combat/SkillBase.h"

/// A monster's shot: a fan of ProjCount × count projectiles along the aim, spread over the named
/// constant "DEF_HERO_PROJ_MAX_ANGLE".
class SkillAction_MonsterBaseAttack : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
};
