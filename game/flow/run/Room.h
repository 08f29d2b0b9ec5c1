#pragma once

#include <functional>

#include "Korvo/DB/TableRoomData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Bounds.h"

class HeroActor;
class LocationManager;
class MonsterSpawner;
class RoomEscape;
class RoomStart;
class SpawnPosition;

/// One room of a chapter, cloned from "Prefab/Room/" + its Room row's `prefab`: the hero's start
/// marker, the exit, spawn points, the camera's bounds and the phases of its monster groups.
/// Once started, a state routine plays the phases in turn; when the last one is cleared with the
/// hero alive, what is left of the fight is swept up and the exit opens. A real-time timer
/// counts the seconds spent in the room.
///
/// A room can also fill itself from its row instead of its placed groups: the wave spawner
/// draws monsters through the hero's spawner until the row's kill goal is reached, the boss
/// spawner puts the row's first monster at the first spawn point. The game's rooms play their
/// placed groups and never start these; both pause while GameSystem::lockGameLifeCycle holds.
class Room : public Engine::Component
{
public:
	/// Game seconds between the last kill and the drop items' flight, then up to the exit opening.
	static constexpr double kCollectDelay = 0.2;
	static constexpr double kOpenDelay = 0.6;

	/// From the first step of a room's routine until its phases were seen through with the hero
	/// alive (it stays set after a loss).
	static inline bool IsRoomPlaying = false;
	/// Sends every drop item lying in the room to the hero at the end of the room: the drop items'
	/// manager does; tests may watch it instead.
	static std::function<void()> collectDropItems;

	/// The camera's limits in this room, relative to the room's position; set in the template.
	Engine::Bounds Bounds;
	/// Seconds of real time begun in the room: 1 during the first.
	float roomStayedTimeSeconds = 0.0f;
	/// The real time since start-up at which the exit opened.
	float roomKillAllStart = 0.0f;
	/// The hero's side's total kills when the room started.
	int StartKillCount = 0;
	/// The index of the wave spawner's next special spawn (the row's `special…` lists).
	int specialStep = 0;
	/// Nothing uses it.
	int PositionIndex = 0;

	const Korvo::Table::TableRoomData* GetTableRoomData() const { return m_row; }
	HeroActor* Player() const;
	/// The hero's monster spawner.
	MonsterSpawner* Spawner() const;
	RoomStart* GetRoomStart() const;
	RoomEscape* GetRoomEscape() const;
	SpawnPosition* GetSpawnPosition() const;
	LocationManager* GetLocationManager() const;

	/// Kills of the hero's side in this room.
	int KillCount() const;
	/// The room's kill goal (its row's `endKillCount`) is reached.
	bool IsClear() const;
	/// Kills of the hero's side in the whole run.
	int CurrentKillCount() const;
	/// The hero has fallen (is no longer valid).
	bool IsDefeat() const;

	/// Keeps the row and closes the exit.
	void Init(const Korvo::Table::TableRoomData* row);
	/// Puts the hero at the start marker, the camera in the room, records the progress and starts
	/// the state and timer routines.
	void StartRoom();
	/// Stops the room's routines.
	void EndRoom();
	/// The room's analytics when the hero leaves through the exit.
	void RoomClear();
	void ActiveEscape();

	/// Starts the table-driven spawner of the row: the boss spawner in a boss room, else the
	/// wave spawner; EndRoom stops it.
	void StartSpawner();
	/// One monster of the row: a weighted pick of `spawns` at its `levels` entry, through the
	/// hero's spawner; none for the test room "Room_TEST".
	void Spawn();
	/// The next special spawn is due: the room's kills have reached its `specialConds` entry.
	bool IsSpecialUnitTiming() const;
	/// `specialAmounts` of the next special unit at its `specialLevels` level; then the next.
	void SpawnSpecialUnit();
	/// Warm-up spawns every `warmInterval` for `warmSpawn` seconds, then keeps at least
	/// `minSpawnCount` enemies up, one more every `interval`, until the kill goal is reached.
	Engine::Routine SpawnWave();
	/// The row's first monster at spawn point 0, on the boss health bar while it lives; runs
	/// until the boss or the hero has fallen.
	Engine::Routine SpawnBoss();

	static void RegisterType();

protected:
	/// Finds the start marker, the exit, the spawn points and the phases, inactive ones too.
	void Awake() override;
	bool WantsUpdates() const override { return false; }

private:
	Engine::Routine StateRoutine();
	/// The sweep after the last phase, up to the open exit.
	Engine::Routine WinRoom();
	Engine::Routine TimerRoutine();
	void PlaceCamera();
	void RecordProgress() const;

	const Korvo::Table::TableRoomData* m_row = nullptr;
	Engine::Ref<RoomStart> m_roomStart;
	Engine::Ref<RoomEscape> m_roomEscape;
	Engine::Ref<SpawnPosition> spawnPosition;
	Engine::Ref<LocationManager> m_locations;
	Engine::Ref<HeroActor> m_player;
	Engine::Ref<MonsterSpawner> m_spawner;
	Engine::RoutineHandle m_stateRoutine;
	Engine::RoutineHandle m_spawnRoutine;
	Engine::RoutineHandle m_timerRoutine;
};
