#pragma once

#include <optional>
#include <string_view>

#include "Korvo/DB/TableItemData.h"
#include "engine/CancellationToken.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/physics2d/Collider2D.h"
#include "game/combat/units/UnitRef.h"

class UnitActor;

/// A drop item of the Unit pool: it lies in the room, listed by ItemManager, until the hero's
/// pickup circle touches its collider (or the room collects it); then it flies to the hero over
/// physics steps and, on arriving, grants its Item row's value as experience, times 1 + the
/// collector's ExpBonus, and goes back to its pool. Every row is experience, whatever its key.
///
/// An item gives at most once: a flight cut short (the item parked, the collector gone) gives
/// nothing.
class DropItem : public Engine::Component
{
public:
	/// The Item row of the latest Init, or null.
	const Korvo::Table::TableItemData* TableItemData() const { return m_tableItemData; }
	bool IsFlying() const { return m_flight.IsRunning(); }

	/// The set-up of every spawn: touchable again, with the row of `key`.
	void Init(std::string_view key);
	/// The pickup: untouchable, off the list, flying to `unit`.
	void GetDropItem(UnitActor* unit);

	static void RegisterType();

protected:
	void Awake() override;
	void OnDisable() override;
	bool WantsUpdates() const override { return false; }

private:
	Engine::Routine Flight(UnitRef unit, Engine::CancellationToken token);
	/// The experience of the item for the unit it reached; then back to the pool.
	void GetDropItemInternal(UnitActor& unit);
	void ReturnToPool();

	Engine::Ref<Engine::Collider2D> m_collider;
	std::optional<Engine::CancellationTokenSource> m_source;
	Engine::RoutineHandle m_flight;
	const Korvo::Table::TableItemData* m_tableItemData = nullptr;
};
