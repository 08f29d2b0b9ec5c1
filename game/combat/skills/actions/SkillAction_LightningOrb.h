#pragma once

#include <vector>

#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "game/combat/skills/SkillBase.h"

/// Strikes `count` random enemies within GameConfig::ThunderRange of the owner (one unit may be
/// drawn again), one strike every 100 ms at where each stood when the skill fired. The strikes
/// stop when the owner dies.
class SkillAction_LightningOrb : public SkillBase
{
public:
	using SkillBase::SkillBase;

	/// The time between two strikes of one firing.
	static constexpr int StrikeGapMilliseconds = 100;

	void Execute(UnitActor* target) override;

	/// Where the strikes of one firing fall: `count` draws (repeats allowed) among the valid units
	/// of team `enemies` within GameConfig::ThunderRange of the owner, at where each stands now;
	/// none without such a unit. `units` is the scratch list the units are gathered in.
	static std::vector<Engine::Vector3> StrikePoints(const UnitActor& owner, Team enemies, int count,
	                                                 std::vector<UnitActor*>& units);

private:
	Engine::Routine Strikes();

	std::vector<UnitActor*> m_units;
};
