#pragma once

#include <map>

#include "game/combat/common/Team.h"

/// Projectile time factors per team: projectiles multiply their step by their owner team's factor.
class World
{
public:
	/// Stores the factor of a team.
	static void SetProjTimeScale(Team team, float scale);
	/// The stored factor, 1 for a team never set.
	static float GetProjTimeScale(Team team);

private:
	static inline std::map<Team, float> s_TimeScales;
};
