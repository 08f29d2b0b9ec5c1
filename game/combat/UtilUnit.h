#pragma once

#include "game/combat/Team.h"

class UnitActor;

/// Team relations and the validity rules every combat operation is guarded by.
class UtilUnit
{
public:
	static bool IsPlayer(Team team) { return team == Team::Player1; }
	static bool IsEnemy(Team team) { return team == Team::Player2; }
	/// Player2 for Player1, Player1 for Player2, Player3 for any other team.
	static Team GetEnemy(Team team);

	/// The unit exists, is active and enabled, and has HP above 0.
	static bool IsValid(const UnitActor* unit);
	/// The unit exists and has HP above 0.
	static bool IsAlive(const UnitActor* unit);
};
