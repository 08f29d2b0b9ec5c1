/*
 * Answers team and validity questions without changing any state.
 */
#include "game/combat/UtilUnit.h"

#include "game/combat/UnitActor.h"

Team UtilUnit::GetEnemy(Team team)
{
	switch (team)
	{
	case Team::Player1:
		return Team::Player2;
	case Team::Player2:
		return Team::Player1;
	default:
		return Team::Player3;
	}
}

bool UtilUnit::IsValid(const UnitActor* unit)
{
	// IsAlive goes first because it rules out null before the unit is used.
	return IsAlive(unit) && unit->IsActiveAndEnabled();
}

bool UtilUnit::IsAlive(const UnitActor* unit)
{
	// A unit being destroyed counts as dead even with HP left.
	return unit && !unit->IsDestroying() && unit->CurrentHp() > 0;
}
