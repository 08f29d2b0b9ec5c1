#pragma once

#include "game/combat/skills/OldSkillBase_.h"

/// The older fan of shots: ProjCount × count projectiles along the aim, spread over the named
/// constant "DEF_HERO_PROJ_MAX_ANGLE" (as SkillAction_MonsterBaseAttack shoots).
class OldSkillProj : public OldSkillBase_
{
protected:
	Engine::Routine PresentActionAsync() override;
};
