#pragma once

#include <vector>

#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "game/combat/SkillBase.h"

/// Strikes `count` random enemies within GameConfig::ThunderRange of the owner (one unit may be
/// drawn again), one strike every 100 ms at where each stood when the skill fired. The strikes
/// stop when the owner dies.
class SkillAction_LightningOrb : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;

private:
	Engine::Routine Strikes();

	std::vector<UnitActor*> m_units;
};
