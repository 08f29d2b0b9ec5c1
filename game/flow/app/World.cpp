/*
 * Keeps the factors in a static map, so they outlast a scene load until they are set again.
 */
#include "game/flow/app/World.h"

void World::SetProjTimeScale(Team team, float scale)
{
	s_TimeScales.try_emplace(team, 1.0f);
	s_TimeScales[team] = scale;
}

float World::GetProjTimeScale(Team team)
{
	const auto found = s_TimeScales.find(team);
	return found != s_TimeScales.end() ? found->second : 1.0f;
}
