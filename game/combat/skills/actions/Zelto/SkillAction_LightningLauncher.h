#pragma once

#include <vector>

#include "engine/Routine.h"
#include "game/combat/skills/SkillBase.h"

namespace Zelto
{

/// Lightning that gathers like the lightning orb (SkillAction_LightningOrb::StrikePoints: `count`
/// random enemies in ThunderRange, where they stood when it fired) but waits before each strike:
/// the first falls 100 ms after the firing, and none falls once the owner is dead.
class SkillAction_LightningLauncher : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;

private:
	Engine::Routine Strikes();

	std::vector<UnitActor*> m_units;
};

/// The same lightning under another name.
class SkillAction_Zeus : public SkillAction_LightningLauncher
{
public:
	using SkillAction_LightningLauncher::SkillAction_LightningLauncher;
};

} // namespace Zelto
