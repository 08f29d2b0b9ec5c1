#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/combat/common/Team.h"

class UnitActor;

/// The valid units of the fight as circles on the game's plane (their collider's shape), in a
/// uniform grid, for the contact tests of projectiles, domes and shields. The picture is taken
/// from the unit registry at the first query of each physics step (or frame, outside one) and
/// answers every query of that step: thousands of flying projectiles then cost one short look-up
/// each instead of one moving physics body each.
class UnitGrid
{
public:
	/// The bit of a team in a team mask.
	static constexpr uint32_t TeamBit(Team team) { return 1u << static_cast<int>(team); }
	/// Every team but `team`.
	static constexpr uint32_t OtherTeams(Team team) { return ~TeamBit(team); }

	/// The units of the teams in `teams` that are valid now and whose circles touch the capsule of
	/// `radius` around the segment from `from` to `to` (a circle when both are the same point), in
	/// the order they entered the registry. `found` is cleared first.
	static void Query(Engine::Vector2 from, Engine::Vector2 to, float radius, uint32_t teams,
	                  std::vector<UnitActor*>& found);
	/// The next query takes the picture anew (units placed within a step, tests).
	static void Invalidate();
};
