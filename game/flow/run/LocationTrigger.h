#pragma once

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "game/flow/run/BaseLocation.h"

class LocationUnit;

/// The trigger area of a location and its spawn list. When its phase starts it turns on and
/// spawns the group asleep, bound to it in the unit registry; when the hero walks in, the group
/// wakes. A hidden location spawns its group only then: the spawn effect at every place, half a
/// second, then the monsters, already awake.
class LocationTrigger : public BaseLocation
{
public:
	/// Game seconds between the spawn effect of a hidden group and its monsters.
	static constexpr double kHiddenSpawnDelay = 0.5;

	/// One entry per monster: its unit key and, kept in the room's space, where it stands.
	const std::vector<std::string>& UnitKeys() const { return m_unitKeys; }
	/// Where monster `index` stands in the world now.
	Engine::Vector3 WorldPosition(size_t index) const;

	/// Turns the area on; unless the location is hidden, spawns the group at the room's level,
	/// binds it here and counts the location clear.
	void Init();
	void DisableTrigger() override;
	std::string LocationName() const override;
	/// Fills the spawn list from the placed monsters, positions taken in `space`. A marker whose
	/// name names no monster template and whose tag gives no unit key is left out, logged.
	void Bake(const LocationUnit& units, Engine::Transform* space);
	/// A hidden group is on its way (between the enter and its monsters).
	bool IsSpawning() const { return m_spawnRoutine.IsRunning(); }

	static void RegisterType();

protected:
	/// Hides the placed markers and waits, off, for its phase.
	void Awake() override;
	void OnTriggerEnter2D(Engine::Collider2D* other) override;

private:
	Engine::Routine SpawnHidden();
	/// The level of the room being played; 1 outside a room.
	static int RoomLevel();

	std::vector<std::string> m_unitKeys;
	std::vector<Engine::Vector3> m_positions;
	Engine::Ref<Engine::Transform> m_space;
	Engine::RoutineHandle m_spawnRoutine;
};
