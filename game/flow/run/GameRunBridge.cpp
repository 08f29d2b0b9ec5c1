/*
 * Passes what the fight reports on to the run's manager, the current room, the floating texts and
 * the world's projectile time scale. It holds no state and looks the manager and system up on each
 * call, so reports that arrive without them are dropped and questions about the room get null.
 */
#include "game/flow/run/GameRunBridge.h"

#include "game/combat/scene/GameHierachy.h"
#include "game/combat/units/UnitActor.h"
#include "game/flow/analytics/FTUE.h"
#include "game/flow/analytics/LOG_VALUES.h"
#include "game/flow/app/World.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/GameSystem.h"
#include "game/flow/run/Room.h"
#include "game/flow/ui/UtilUIEffect.h"

void GameRunBridge::AddAccDamage(int damage)
{
	if (GameManager* manager = GameManager::Instance())
		manager->accDamage += damage;
}

void GameRunBridge::AddTakenDamage(int damage)
{
	if (GameManager* manager = GameManager::Instance())
	{
		manager->totalTakenDamage += damage;
		manager->roomTakenDamage += damage;
	}
}

void GameRunBridge::AddKillCount(Team team)
{
	GameManager* manager = GameManager::Instance();
	if (!manager)
		return;
	// The team's total counts even between rooms; the count per room needs a current room with a
	// row.
	manager->AddKillCount(team, 1);
	if (const auto* room = CurrentRoom())
		manager->AddKillCount(team, room->Key(), 1);
}

void GameRunBridge::ReportEnemyKilled()
{
	FTUE::REPORT_IF_FIRST(LOG_VALUES::_05_First_Enemy_Killed);
}

void GameRunBridge::LevelUpAbility(std::string_view abilityKey, UnitActor* hero)
{
	if (GameManager* manager = GameManager::Instance())
		manager->LevelUpAbility(abilityKey, hero);
}

void GameRunBridge::AddExp(float exp)
{
	if (GameManager* manager = GameManager::Instance())
		manager->UserExp(manager->userExp + exp);
}

const Korvo::Table::TableRoomData* GameRunBridge::CurrentRoom() const
{
	const GameSystem* system = GameSystem::Instance();
	const Room* room = system ? system->CurrentRoom() : nullptr;
	return room ? room->GetTableRoomData() : nullptr;
}

void GameRunBridge::SpawnDamageText(UnitActor* unit, int damage, Engine::Vector3 direction, DamageBit bits)
{
	if (!unit)
		return;
	// A unit without a body point shows the number at its own position.
	const Engine::Vector3 at = unit->offsetBody ? unit->offsetBody->GetPosition() : unit->GetPosition();
	UtilUIEffect::SpawnDamage(GameHierachy::CanvasDamage(), unit, at, damage, direction, bits);
}

void GameRunBridge::SpawnHealText(UnitActor* unit, int heal)
{
	if (unit)
		UtilUIEffect::SpawnHeal(GameHierachy::CanvasDamage(), unit->GetTransform(), heal);
}

void GameRunBridge::SpawnInvincibleText(Engine::Vector3 position)
{
	UtilUIEffect::SpawnInvincible(GameHierachy::CanvasDamage(), position);
}

bool GameRunBridge::IsRoomPlaying() const
{
	return Room::IsRoomPlaying;
}

// UserExp reads the flag, so it is off just for this gain; a level-up can still start. The old
// value is put back rather than true, so a run that had it off keeps it off, and a grant made
// inside another does not switch it on early.
void GameRunBridge::GrantExp(float amount)
{
	GameManager* manager = GameManager::Instance();
	if (!manager)
		return;
	const bool applies = manager->applyExpGetCondition;
	manager->applyExpGetCondition = false;
	AddExp(amount);
	manager->applyExpGetCondition = applies;
}

float GameRunBridge::GetProjTimeScale(Team team) const
{
	return World::GetProjTimeScale(team);
}

void GameRunBridge::SetProjTimeScale(Team team, float scale)
{
	World::SetProjTimeScale(team, scale);
}
