#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "game/combat/common/Team.h"

namespace Engine
{
class GameObject;
}
class UnitActor;

/// Team relations, the validity rules every combat operation is guarded by, and the spawn of a
/// unit from its Unit row.
class UtilUnit
{
public:
	static bool IsPlayer(Team team) { return team == Team::Player1; }
	static bool IsEnemy(Team team) { return team == Team::Player2; }
	/// Player2 for Player1, Player1 for Player2, Player3 for any other team.
	static Team GetEnemy(Team team);
	/// The registered unit of an object when it is valid and on another team than `self`.
	static bool IsEnemy(const UnitActor* self, const Engine::GameObject* object, UnitActor*& unit);

	/// The unit exists, is active and enabled, and has HP above 0.
	static bool IsValid(const UnitActor* unit);
	/// The unit exists and has HP above 0.
	static bool IsAlive(const UnitActor* unit);

	/// Takes the template the Unit row of `key` names from the Unit pool, under the scene's unit
	/// root, sets it up (Init) for the level and team and puts it at the position. Null, logged,
	/// when the row, the pool or a unit on the template is missing.
	static UnitActor* Spawn(std::string_view key, int level, Team team, Engine::Vector3 worldPosition);
};
