/*
 * Answers team and validity questions about units and spawns them. The IsEnemy test on an object
 * goes through the unit registry and ends in IsValid, which builds on IsAlive; Spawn looks up the
 * row, takes the template from the pool, then initialises and places the unit.
 */
#include "game/combat/units/UtilUnit.h"

#include <exception>
#include <string>

#include "Korvo/DB/Table.h"
#include "engine/Log.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UnitManager.h"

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

bool UtilUnit::IsEnemy(const UnitActor* self, const Engine::GameObject* object, UnitActor*& unit)
{
	// After a false result this may still hold a unit that was found but is a teammate or not
	// valid, so go by the result.
	unit = nullptr;
	const UnitManager* units = UnitManager::Instance();
	if (!self || !units || !units->FindUnit(object, unit))
		return false;
	return unit->GetTeam() != self->GetTeam() && IsValid(unit);
}

bool UtilUnit::IsValid(const UnitActor* unit)
{
	return IsAlive(unit) && unit->IsActiveAndEnabled();
}

bool UtilUnit::IsAlive(const UnitActor* unit)
{
	return unit && !unit->IsDestroying() && unit->CurrentHp() > 0;
}

UnitActor* UtilUnit::Spawn(std::string_view key, int level, Team team, Engine::Vector3 worldPosition)
{
	const Korvo::Table::TableUnitData* row = Korvo::Table::Table::Unit::GetData(key);
	PoolManager::Pool* pool = PoolManager::Unit();
	if (!row || !pool)
	{
		Engine::Log::Error("unit '" + std::string(key) + "' cannot be spawned: " +
		                   (row ? "the scene has no Unit pool" : "there is no such Unit row"));
		return nullptr;
	}
	UnitActor* unit = nullptr;
	// A standard exception from the pool ends like the other failures, logged and null.
	try
	{
		unit = pool->Spawn<UnitActor>(row->prefab(), GameHierachy::Unit());
	}
	catch (const std::exception& error)
	{
		Engine::Log::Error("unit '" + std::string(key) + "': " + error.what());
		return nullptr;
	}
	if (!unit)
	{
		Engine::Log::Error("unit '" + std::string(key) + "': the template '" + row->prefab() + "' holds no unit");
		return nullptr;
	}
	// A pooled object may carry its last life's state, so Init comes before the unit is handed
	// out.
	unit->Init(row->Key(), level, team);
	unit->SetPosition(worldPosition);
	unit->SpawnPosition = worldPosition;
	return unit;
}
