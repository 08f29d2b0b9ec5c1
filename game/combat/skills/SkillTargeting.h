#pragma once

#include <string_view>

#include "Korvo/DB/TableSkillLevelData.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/common/Team.h"
#include "game/combat/scene/PooledRef.h"
#include "game/combat/units/UnitRef.h"

class RangeCircle;
class UnitActor;

/// How a skill of a SkillLevel row finds its target, the point its objects appear at, its aim
/// and its charging marker. Every kind of skill object (SkillBase and the older OldSkillBase_)
/// aims the same way through these.
class SkillTargeting
{
public:
	using Row = Korvo::Table::TableSkillLevelData;

	/// The owner for a row at the team; else the owner's nearest enemy, true when it is within
	/// the owner's AttackRange (distance from the owner's body less both agents' radii).
	static bool FindTarget(UnitActor& owner, const Row& row, UnitRef& target);
	/// The team a row's shots hurt: the owner's own for a row at the team, else its enemies.
	static Team RowTeam(const UnitActor* owner, const Row& row);
	/// At the target for a row at the target (kept as it was without one); else at the owner's
	/// hand or body.
	static void FindSpawnPosition(const UnitActor& owner, const Row& row, const UnitActor* target,
	                              Engine::Vector3& spawnPosition);
	/// From the spawn point toward the target when the row turns its skill; kept otherwise.
	static void FindDirection(const Row& row, const UnitActor* target, Engine::Vector3 spawnPosition,
	                          Engine::Vector3& direction);
	/// What the charging marker is placed under: the owner for a skill at itself (it moves with
	/// the owner), else the scene's effect root.
	static Engine::Transform* GetParent(const UnitActor* owner, const Row& row);
	/// Shows the row's charging marker (box or circle, always in the enemies' red) at the spawn
	/// point for the charging time; an empty handle when the effect pool has none.
	static PooledRef<RangeCircle> ShowRange(const Row& row, Engine::Transform* parent, Engine::Vector3 spawnPosition,
	                                        Engine::Vector3 direction, std::string_view skillKey);
};
