/*
 * Works out from a skill's row whom it aims at, where it starts and which way it points, and shows
 * the charging marker there. Nothing is stored between calls: position and direction are the
 * caller's variables, left as they were when the row or a missing target gives no new value.
 * FindDirection measures from the spawn position, so FindSpawnPosition has to run first, and
 * ShowRange takes both results.
 */
#include "game/combat/skills/SkillTargeting.h"

#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/skills/RangeCircle.h"
#include "game/combat/skills/SkillPrefabs.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UtilUnit.h"

namespace
{
constexpr float kDirectionEpsilon = 1e-5f;

Engine::Vector3 WorldPosition(const Engine::Ref<Engine::Transform>& point, const UnitActor& owner)
{
	return point ? point->GetPosition() : owner.GetPosition();
}

// A unit without an agent counts as a point.
float AgentRadius(const UnitActor& unit)
{
	const Engine::NavMeshAgent* agent = unit.GetNavMeshAgent();
	return agent ? agent->GetRadius() : 0.0f;
}
} // namespace

bool SkillTargeting::FindTarget(UnitActor& owner, const Row& row, UnitRef& target)
{
	switch (row.target())
	{
	case AbilityTarget::Team:
		target = &owner;
		return true;
	case AbilityTarget::Enemy:
	{
		UnitActor* enemy = owner.GetNearEnemy();
		// The target is written before the range test, so after false it may still hold an enemy
		// that is too far away.
		target = enemy;
		if (!enemy)
			return false;
		const float distance = Engine::Vector3::Distance(WorldPosition(owner.offsetBody, owner), enemy->GetPosition());
		// The gap is measured from edge to edge: a distance of 5 with two radii of 0.5 leaves 4,
		// which an AttackRange of 4 still reaches.
		return distance - AgentRadius(*enemy) - AgentRadius(owner) <= owner.stats.AttackRange();
	}
	}
	return false;
}

Team SkillTargeting::RowTeam(const UnitActor* owner, const Row& row)
{
	if (row.target() == AbilityTarget::Team && owner)
		return owner->GetTeam();
	// Without an owner the shot is treated as Player1's, so it is aimed at that team's enemy.
	return UtilUnit::GetEnemy(owner ? owner->GetTeam() : Team::Player1);
}

void SkillTargeting::FindSpawnPosition(const UnitActor& owner, const Row& row, const UnitActor* target,
                                       Engine::Vector3& spawnPosition)
{
	if (row.spawnPosition() == SpawnPos::Target)
	{
		if (target)
			spawnPosition = target->GetPosition();
		return;
	}
	// Any spawn point other than Body means the hand. If that offset is not set, WorldPosition
	// falls back to the unit's own position.
	const bool hand = row.spawnPoint() != SpawnPoint::Body;
	spawnPosition = WorldPosition(hand ? owner.offsetHand : owner.offsetBody, owner);
}

void SkillTargeting::FindDirection(const Row& row, const UnitActor* target, Engine::Vector3 spawnPosition,
                                   Engine::Vector3& direction)
{
	if (!target || !row.updateRoation())
		return;
	const Engine::Vector3 difference = target->GetPosition() - spawnPosition;
	const float length = difference.Magnitude();
	// A difference of (3, 4, 0) becomes (0.6, 0.8, 0). When target and spawn point coincide the
	// result is zero, as dividing by such a length would give a meaningless direction.
	direction = length > kDirectionEpsilon ? difference / length : Engine::Vector3::Zero();
}

Engine::Transform* SkillTargeting::GetParent(const UnitActor* owner, const Row& row)
{
	if (row.spawnPosition() == SpawnPos::Self && owner)
		return owner->GetTransform();
	return GameHierachy::Effect();
}

PooledRef<RangeCircle> SkillTargeting::ShowRange(const Row& row, Engine::Transform* parent,
                                                 Engine::Vector3 spawnPosition, Engine::Vector3 direction,
                                                 std::string_view skillKey)
{
	const bool circle = row.rangeType() == RangeType::Circle;
	RangeCircle* range = RangeCircle::Spawn(circle ? SkillPrefabs::RANGE_CIRCLE : SkillPrefabs::RANGE_BOX, parent,
	                                        "skill '" + std::string(skillKey) + "'");
	if (!range)
		return {};
	const float time = row.chargingTime();
	// The marker warns whoever stands in it, so it is always drawn in the enemies' red.
	if (circle)
		range->Init(Team::Player2, RangeType::Circle, 360.0f, row.rangeRadius(), 0.0f, time);
	else
	{
		// atan2 measures from the x axis while the marker's zero angle points up, hence the 90
		// degrees: direction (0, 1) gives 0 and (1, 0) gives -90.
		const float angle = std::atan2(direction.y, direction.x) * Engine::Mathf::Rad2Deg - 90.0f;
		range->InitRectangle(Team::Player2, row.rangeX(), row.rangeY(), angle, time);
	}
	range->GetTransform()->SetPosition(spawnPosition);
	return PooledRef<RangeCircle>(range, PoolManager::Effect());
}
