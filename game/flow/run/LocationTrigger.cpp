/*
 * Turns placed markers into real monsters and wakes them when something enters the area. Bake
 * records keys and positions, Awake hides the markers, and Init enables the area and spawns a
 * visible group. On enter, a visible group is woken, while a hidden one runs SpawnHidden, which
 * reuses Init. Both paths set the location's isClear, which means spawned, not defeated.
 */
#include "game/flow/run/LocationTrigger.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "game/combat/scene/UtilEffect.h"
#include "game/combat/units/Prefabs.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitTag.h"
#include "game/combat/units/UtilUnit.h"
#include "game/flow/run/GameSystem.h"
#include "game/flow/run/Location.h"
#include "game/flow/run/LocationUnit.h"
#include "game/flow/run/Room.h"

namespace
{
constexpr const char* kSpawnEffect = "Effect_Spawn";

/// The unit key a placed marker stands for: its tag's key, else the one its name gives.
std::string UnitKeyOf(const Engine::GameObject& marker)
{
	// The tag's own key wins, so a marker's name matters only when the tag leaves the key empty.
	const UnitTag* tag = marker.GetComponent<UnitTag>();
	return tag && !tag->unitKey.empty() ? tag->unitKey : Prefabs::Convert(marker.GetName());
}
} // namespace

Engine::Vector3 LocationTrigger::WorldPosition(size_t index) const
{
	const Engine::Vector3 local = m_positions.at(index);
	return m_space ? m_space->TransformPoint(local) : local;
}

void LocationTrigger::Init()
{
	if (Engine::BoxCollider2D* box = m_collider.Get())
		box->SetEnabled(true);
	Location* owner = location.Get();
	if (!owner || owner->hidden)
		return;
	const int level = RoomLevel();
	UnitManager* units = UnitManager::Instance();
	for (size_t i = 0; i < m_unitKeys.size(); ++i)
	{
		UnitActor* unit = UtilUnit::Spawn(m_unitKeys[i], level, Team::Player2, WorldPosition(i));
		if (unit && units)
			units->BindTrigger(this, unit);
	}
	// Clear here releases only the phase's wait for spawning; the room counts living enemies
	// separately.
	owner->isClear = true;
}

void LocationTrigger::DisableTrigger()
{
	if (Engine::BoxCollider2D* box = m_collider.Get())
		box->SetEnabled(false);
}

std::string LocationTrigger::LocationName() const
{
	// Asked while baking too, before this trigger has woken and found its location.
	const Location* owner = location ? location.Get() : GetComponentInParent<Location>();
	return owner ? owner->GetGameObject()->GetName() : GetGameObject()->GetName();
}

void LocationTrigger::Bake(const LocationUnit& units, Engine::Transform* space)
{
	m_unitKeys.clear();
	m_positions.clear();
	m_space = space;
	for (const Engine::Ref<Engine::GameObject>& marker : units.GroupUnits())
	{
		if (!marker)
			continue;
		std::string key = UnitKeyOf(*marker);
		if (key.empty())
		{
			Engine::Log::Error("location '" + LocationName() + "': the placed monster '" + marker->GetName() +
			                   "' names no monster template; it is left out");
			continue;
		}
		const Engine::Vector3 world = marker->GetTransform()->GetPosition();
		m_unitKeys.push_back(std::move(key));
		// Key and position are pushed together so one index serves both lists. With an unrotated,
		// unscaled room at x = 10, a marker at x = 12 is stored as 2; once the room stands at x =
		// 50, WorldPosition gives 52.
		m_positions.push_back(space ? space->InverseTransformPoint(world) : world);
	}
}

void LocationTrigger::Awake()
{
	BaseLocation::Awake();
	if (const Location* owner = location.Get(); owner && owner->GetUnit())
		for (const Engine::Ref<Engine::GameObject>& marker : owner->GetUnit()->GroupUnits())
			if (marker)
				marker->SetActive(false);
	DisableTrigger();
}

void LocationTrigger::OnTriggerEnter2D(Engine::Collider2D* /*other*/)
{
	Location* owner = location.Get();
	if (!owner || IsSpawning())
		return;
	if (owner->hidden)
	{
		// Init returns early for a hidden location, so this must be cleared before SpawnHidden
		// calls it.
		owner->hidden = false;
		// Off at once: a second enter while the group is on its way must not count the location
		// clear before its monsters exist.
		DisableTrigger();
		m_spawnRoutine = StartCoroutine(SpawnHidden());
		return;
	}
	if (UnitManager* units = UnitManager::Instance())
		units->WakeUp(this);
	owner->isClear = true;
}

Engine::Routine LocationTrigger::SpawnHidden()
{
	for (size_t i = 0; i < m_positions.size(); ++i)
		UtilEffect::Spawn(kSpawnEffect, WorldPosition(i));
	co_await Engine::WaitSeconds(kHiddenSpawnDelay);
	// Init also enables the area again, which is why it is turned off once more below. The group
	// spawns asleep, and WakeUp must follow to start it.
	Init();
	if (UnitManager* units = UnitManager::Instance())
		units->WakeUp(this);
	// A group that failed to spawn leaves no one to turn the area off.
	DisableTrigger();
	if (Location* owner = location.Get())
		owner->isClear = true;
}

int LocationTrigger::RoomLevel()
{
	const GameSystem* system = GameSystem::Instance();
	const Room* room = system ? system->CurrentRoom() : nullptr;
	const auto* row = room ? room->GetTableRoomData() : nullptr;
	// Without a game system, room or table row, monsters spawn at level 1.
	return row ? row->level() : 1;
}

void LocationTrigger::RegisterType()
{
	Engine::TypeRegistry::Instance().Register<LocationTrigger>();
}
