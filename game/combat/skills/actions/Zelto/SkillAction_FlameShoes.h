#pragma once

#include "game/combat/skills/SkillBase.h"

namespace Zelto
{

/// Leaves a burning patch where the owner stands, of the row's own size and lifetime (the owner's
/// ProjScale and EffectDuration do not change it); only while a room is being played.
class SkillAction_FlameShoes : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
};

/// The same patches under another name.
class SkillAction_MagmaBoots : public SkillAction_FlameShoes
{
public:
	using SkillAction_FlameShoes::SkillAction_FlameShoes;
};

} // namespace Zelto
