/*
 * Runs one room from the hero's arrival to the opened exit. Init sets the table row and shuts the
 * exit, then StartRoom places the hero and starts the state and timer routines. StateRoutine plays
 * the location phases in turn and ends in WinRoom or the lose result. Table-driven spawning is a
 * separate path, begun by StartSpawner: it judges the room by kills against the row, whereas the
 * phases go by cleared locations and enemies left. EndRoom stops the routines, and RoomClear
 * reports the figures gathered meanwhile.
 */
#include "game/flow/run/Room.h"

#include <cmath>
#include <string>

#include "Korvo/Util/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/TypeRegistry.h"
#include "game/combat/common/Team.h"
#include "game/combat/common/UtilRandom.h"
#include "game/combat/items/ItemManager.h"
#include "game/combat/scene/CameraManager.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/scene/UIManager.h"
#include "game/combat/skills/SkillObjectShield.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/MonsterSpawner.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UtilUnit.h"
#include "game/flow/analytics/FTUE.h"
#include "game/flow/analytics/LOG.h"
#include "game/flow/analytics/LOG_VALUES.h"
#include "game/flow/analytics/USER_PROPERTY.h"
#include "game/flow/app/App.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/GameSystem.h"
#include "game/flow/run/LocationManager.h"
#include "game/flow/run/RoomEscape.h"
#include "game/flow/run/RoomStart.h"
#include "game/flow/run/SpawnPosition.h"
#include "game/flow/save/PersistentData.h"

std::function<void()> Room::collectDropItems = []
{
	if (ItemManager* items = ItemManager::Instance())
		items->Collect();
};

namespace
{
/// The play time of ROOM_CLEARED is reported in steps of this many seconds.
constexpr int kPlayTimeStep = 10;

int EnemiesLeft()
{
	const UnitManager* units = UnitManager::Instance();
	// Zero without a unit manager, so waits for the enemies to be gone end instead of hanging.
	return units ? units->GetUnitCount(Team::Player2) : 0;
}

bool IsSelectingAbility()
{
	const GameManager* manager = GameManager::Instance();
	return manager && manager->IsSelecting();
}

/// The developer panel's lock holds the table-driven spawners.
bool SpawnersLocked()
{
	const GameSystem* system = GameSystem::IsValid() ? GameSystem::Instance() : nullptr;
	return system && system->lockGameLifeCycle;
}

/// The test room spawns nothing from its row.
constexpr const char* kTestRoomKey = "Room_TEST";
} // namespace

HeroActor* Room::Player() const
{
	return m_player.Get();
}

MonsterSpawner* Room::Spawner() const
{
	return m_spawner.Get();
}

RoomStart* Room::GetRoomStart() const
{
	return m_roomStart.Get();
}

RoomEscape* Room::GetRoomEscape() const
{
	return m_roomEscape.Get();
}

SpawnPosition* Room::GetSpawnPosition() const
{
	return spawnPosition.Get();
}

LocationManager* Room::GetLocationManager() const
{
	return m_locations.Get();
}

int Room::KillCount() const
{
	GameManager* manager = GameManager::Instance();
	// Counts under this room's row key, so kills filed under other keys do not help clear it;
	// CurrentKillCount asks without a key.
	return manager && m_row ? manager->GetKillCount(Team::Player1, m_row->Key()) : 0;
}

bool Room::IsClear() const
{
	// A room without a row is never clear by kills.
	return m_row && KillCount() >= m_row->endKillCount();
}

int Room::CurrentKillCount() const
{
	const GameManager* manager = GameManager::Instance();
	return manager ? manager->GetKillCount(Team::Player1) : 0;
}

bool Room::IsDefeat() const
{
	// A hero that was never found counts as defeated too, because the reference is then null.
	return !UtilUnit::IsValid(m_player.Get());
}

void Room::Init(const Korvo::Table::TableRoomData* row)
{
	m_row = row;
	if (RoomEscape* escape = m_roomEscape.Get())
		escape->SetState(false);
}

void Room::StartRoom()
{
	if (UIManager* ui = UIManager::Instance())
		ui->UpdateHealthBar();
	const UnitManager* units = UnitManager::Instance();
	// If there is no hero, the room still starts, but StateRoutine then goes straight to the lose
	// result.
	m_player = units ? units->Player() : nullptr;
	if (HeroActor* hero = m_player.Get())
	{
		if (const RoomStart* start = m_roomStart.Get())
			hero->SetPosition(start->GetTransform()->GetPosition());
		// A ring around the hero would otherwise trail a streak from where the last room ended.
		if (SkillObjectShield* shield = Engine::Runtime::Instance().FindObjectOfType<SkillObjectShield>())
			shield->ResetTrail();
		hero->UseActiveSkill(ActiveCondition::ConditionRoomArrival, hero);
		// The spawner belongs to the hero, not the room; without it, Spawn does nothing.
		m_spawner = hero->monsterSpawner;
	}
	StartKillCount = CurrentKillCount();
	// The room's damage is counted from here and reported when the hero leaves through the exit.
	if (GameManager* manager = GameManager::Instance())
		manager->roomTakenDamage = 0;
	PlaceCamera();
	RecordProgress();
	// Stopping the old routine first keeps a second StartRoom from running two state loops side by
	// side; the timer below would otherwise count double.
	StopCoroutine(m_stateRoutine);
	m_stateRoutine = StartCoroutine(StateRoutine());
	StopCoroutine(m_timerRoutine);
	m_timerRoutine = StartCoroutine(TimerRoutine());
}

void Room::EndRoom()
{
	StopCoroutine(m_stateRoutine);
	StopCoroutine(m_spawnRoutine);
	StopCoroutine(m_timerRoutine);
	m_stateRoutine = {};
	m_spawnRoutine = {};
	m_timerRoutine = {};
}

void Room::RoomClear()
{
	const int level = m_row ? m_row->level() : 0;
	FTUE::REPORT_IF_FIRST(LOG_VALUES::_10_A_Room_Cleared_B_(level, level));
	const GameManager* manager = GameManager::Instance();
	const int playTime = Korvo::Util::Snap(static_cast<int>(std::floor(roomStayedTimeSeconds)), kPlayTimeStep);
	// Seconds from the exit opening to this call, so WinRoom must have stamped roomKillAllStart
	// first. Opened at 120.4 and left at 125.1 gives 4.
	const int gateTime = static_cast<int>(std::floor(App::RealtimeSinceAppStartup() - roomKillAllStart));
	LOG::ROOM_CLEARED(roomStayedTimeSeconds, LOG::IS_FIRST_SESSION(), LOG::IS_FIRST_RUN(),
	                  LOG::CURRENT_CHAPTER_NUMBER(), level, manager ? manager->userLevel : 0, playTime, gateTime,
	                  LOG::IS_BOOSTER_EARNED(), static_cast<float>(manager ? manager->roomTakenDamage : 0),
	                  manager ? manager->GetRoomTakenDamageRatioString() : "UnitNotFound");
}

void Room::ActiveEscape()
{
	if (RoomEscape* escape = m_roomEscape.Get())
		escape->SetState(true);
}

void Room::Awake()
{
	m_roomStart = GetComponentInChildren<RoomStart>(true);
	m_roomEscape = GetComponentInChildren<RoomEscape>(true);
	spawnPosition = GetComponentInChildren<SpawnPosition>(true);
	m_locations = GetComponentInChildren<LocationManager>(true);
	if (!m_roomStart || !m_roomEscape || !m_locations)
		Engine::Log::Error("room '" + GetGameObject()->GetName() +
		                   "' needs a RoomStart, a RoomEscape and a LocationManager among its objects");
}

Engine::Routine Room::StateRoutine()
{
	const UnitManager* units = UnitManager::Instance();
	// Held as a reference and copied into the lambdas, so each check after a wait asks whether the
	// hero is still valid.
	const Engine::Ref<HeroActor> hero = units ? units->Player() : nullptr;
	const auto heroValid = [hero] { return UtilUnit::IsValid(hero.Get()); };
	IsRoomPlaying = true;
	co_await Engine::WaitFrame();
	const Engine::Ref<LocationManager> locations = m_locations;
	// A hero that fell ends the room at once: later phases must not spawn into a lost room.
	while (heroValid() && locations && locations->StartPhase())
	{
		// This wait comes before the enemy count because a hidden location has no monsters until
		// it is entered; an enemy count of zero alone would skip it. The hero's fall ends the wait
		// as well.
		Engine::WaitFor phaseCleared = Engine::WaitWhile(
		    [locations, heroValid] { return locations && !locations->IsPhaseClear() && heroValid(); });
		co_await phaseCleared;
		Engine::WaitFor enemiesGone = Engine::WaitWhile([heroValid] { return heroValid() && EnemiesLeft() > 0; });
		co_await enemiesGone;
		// Both waits also end when the hero falls, so reaching this line does not prove the phase
		// was won.
		if (!heroValid() || !locations)
			break;
		locations->NextPhase();
	}
	// A living hero wins when the phases run out, and also when the room has no LocationManager or
	// no phases.
	if (heroValid())
		co_await WinRoom();
	else if (GameSystem* system = GameSystem::Instance())
		system->ShowLoseResult();
}

Engine::Routine Room::WinRoom()
{
	IsRoomPlaying = false;
	// Clears leftover enemies and bullets before the delays, so they are gone while the drops are
	// collected.
	if (UnitManager* units = UnitManager::Instance())
		units->KillAll(Team::Player2, nullptr);
	if (PoolManager::Pool* bullets = PoolManager::Bullet())
		bullets->DespawnAll();
	co_await Engine::WaitSeconds(kCollectDelay);
	collectDropItems();
	co_await Engine::WaitSeconds(kOpenDelay);
	// An ability chosen at the end of a room is chosen before the exit can be taken.
	Engine::WaitFor levelUpDone = Engine::WaitWhile(IsSelectingAbility);
	co_await levelUpDone;
	LOG::ROOM_KILLED_ALL(LOG::IS_FIRST_SESSION(), LOG::IS_FIRST_RUN(), LOG::CURRENT_CHAPTER_NUMBER(),
	                     LOG::CURRENT_ROOM_NUMBER(), LOG::PLAYER_CURRENT_LEVEL());
	// Start of the gate time that RoomClear reports; the wait for an ability choice is not part of
	// it.
	roomKillAllStart = App::RealtimeSinceAppStartup();
	const GameSystem* system = GameSystem::Instance();
	if (Room* current = system ? system->CurrentRoom() : nullptr)
		current->ActiveEscape();
}

void Room::StartSpawner()
{
	// Only one spawn routine runs at a time; starting again replaces the old one.
	StopCoroutine(m_spawnRoutine);
	if (m_row)
		m_spawnRoutine = StartCoroutine(m_row->boss() ? SpawnBoss() : SpawnWave());
}

void Room::Spawn()
{
	MonsterSpawner* spawner = m_spawner.Get();
	if (!m_row || !spawner || m_row->Key() == kTestRoomKey || m_row->spawns().empty())
		return;
	// The drawn index picks from both lists, so weights, spawns and levels must run in parallel:
	// index 1 spawns the second monster at the second level.
	const int index = UtilRandom::Range(m_row->weights());
	spawner->Spawn(m_row->spawns()[static_cast<size_t>(index)], m_row->levels()[static_cast<size_t>(index)]);
}

bool Room::IsSpecialUnitTiming() const
{
	const size_t step = static_cast<size_t>(specialStep);
	// The range is checked before specialConds is read, and that list must be as long as
	// specialUnits. With conditions 10 and 25, step 0 is due at 10 kills and step 1 at 25.
	return m_row && specialStep >= 0 && step < m_row->specialUnits().size() &&
	       KillCount() >= m_row->specialConds()[step];
}

void Room::SpawnSpecialUnit()
{
	const size_t step = static_cast<size_t>(specialStep);
	if (!m_row || specialStep < 0 || step >= m_row->specialUnits().size())
		return;
	if (MonsterSpawner* spawner = m_spawner.Get())
		for (int i = 0; i < m_row->specialAmounts()[step]; ++i)
			spawner->Spawn(m_row->specialUnits()[step], m_row->specialLevels()[step]);
	// Advances even when there is no spawner; otherwise SpawnWave would find the same step due on
	// every pass and never reach its ordinary spawns.
	++specialStep;
}

Engine::Routine Room::SpawnWave()
{
	const Korvo::Table::TableRoomData* row = m_row;
	if (!row)
		co_return;
	// Warm-up: one spawn per interval, so 3 seconds at 0.5 gives 6 turns. Time spent locked still
	// uses up the turns, and the interval must be above zero for the countdown to end.
	for (float remaining = row->warmSpawn(); remaining > 0.0f; remaining -= row->warmInterval())
	{
		if (!SpawnersLocked())
		{
			if (IsClear() || IsDefeat())
				break;
			if (IsSpecialUnitTiming())
				SpawnSpecialUnit();
			else
				Spawn();
		}
		co_await Engine::WaitSeconds(row->warmInterval());
	}
	while (true)
	{
		// The lock is tested before the end conditions, so a locked wave neither spawns nor
		// finishes until it is released.
		if (SpawnersLocked())
		{
			co_await Engine::WaitFrame();
			continue;
		}
		if (IsClear() || IsDefeat())
		{
			if (MonsterSpawner* spawner = m_spawner.Get())
				spawner->Break();
			co_return;
		}
		if (IsSpecialUnitTiming())
		{
			SpawnSpecialUnit();
			co_await Engine::WaitFrame();
			continue;
		}
		// Refills to the minimum: with a minimum of 5 and 3 enemies left, 2 spawn at once,
		// followed by the spawner's delay. At or above the minimum, one more spawns and the row's
		// interval sets the pace.
		const int missing = row->minSpawnCount() - EnemiesLeft();
		if (missing > 0)
		{
			for (int i = 0; i < missing; ++i)
				Spawn();
			const MonsterSpawner* spawner = m_spawner.Get();
			co_await Engine::WaitSeconds(spawner ? spawner->spawnDelay : 0.0f);
		}
		else
		{
			Spawn();
			co_await Engine::WaitSeconds(row->interval());
		}
		// Yields a frame on each ordinary pass, whatever the delay above was.
		co_await Engine::WaitFrame();
	}
}

Engine::Routine Room::SpawnBoss()
{
	const Korvo::Table::TableRoomData* row = m_row;
	SpawnPosition* points = spawnPosition.Get();
	if (!row || row->spawns().empty() || !points || points->Points().empty() || !points->Points().front())
	{
		Engine::Log::Error("room '" + GetGameObject()->GetName() +
		                   "' cannot spawn its boss: it needs a monster in its row and a spawn point");
		co_return;
	}
	// The boss is the first entry of the row at the first spawn point; the weights are not used.
	const Engine::Ref<UnitActor> boss = UtilUnit::Spawn(row->spawns().front(), row->levels().front(), Team::Player2,
	                                                    points->Points().front()->GetPosition());
	UIManager* ui = UIManager::Instance();
	int onDead = 0;
	if (UnitActor* unit = boss.Get())
	{
		if (ui)
			ui->AddHealthBar(unit);
		// The handler holds a reference to the boss rather than a bare pointer, and looks the UI
		// up again at the time of death.
		onDead = unit->onDead.Add(
		    [boss](UnitActor* /*killer*/)
		    {
			    if (UIManager* bars = UIManager::Instance())
				    bars->RemoveHealthBar(boss.Get());
		    });
	}
	Engine::WaitFor fought =
	    Engine::WaitWhile([this, boss] { return SpawnersLocked() || (UtilUnit::IsValid(boss.Get()) && !IsDefeat()); });
	co_await fought;
	// Taken off only if the boss object still exists; the id is the one Add returned.
	if (UnitActor* unit = boss.Get())
		unit->onDead.Remove(onDead);
}

Engine::Routine Room::TimerRoutine()
{
	while (true)
	{
		// Counts before waiting, so a started second is counted whole: 5.5 seconds after the
		// start, 6 have been added.
		roomStayedTimeSeconds += 1.0f;
		co_await Engine::WaitRealSeconds(1.0);
	}
}

void Room::PlaceCamera()
{
	CameraManager* camera = CameraManager::Instance();
	if (!camera)
		return;
	// The bounds are kept relative to the room, so its position is added: a room at y = 20 with a
	// centre at y = 3 gives the camera y = 23.
	camera->SetBounds(Bounds, GetTransform()->GetPosition() + Bounds.center);
	camera->ForceUpdatePosition();
}

void Room::RecordProgress() const
{
	const int level = m_row ? m_row->level() : 0;
	// The record is raised before it is reported, so the progression sent below already includes
	// this room. A room without a row counts as level 0.
	if (level > PersistentData::HIGHEST_ROOM_LEVEL_TRY())
		PersistentData::HIGHEST_ROOM_LEVEL_TRY(level);
	const int chapter = LOG::CURRENT_CHAPTER_NUMBER();
	USER_PROPERTY::PLAYER_PROGRESSION(chapter, PersistentData::HIGHEST_ROOM_LEVEL_TRY());
	USER_PROPERTY::PLAYER_PROGRESS_CHAPTER(chapter);
}

void Room::RegisterType()
{
	auto& registry = Engine::TypeRegistry::Instance();
	registry.Register<Engine::Bounds>("Bounds")
	    .Field("center", &Engine::Bounds::center)
	    .Field("extents", &Engine::Bounds::extents);
	registry.Register<Room>().Field("bounds", &Room::Bounds);
}
