#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/combat/common/DamageBit.h"

class UnitActor;

/// The floating combat texts over units: damage, critical, execution, invincible and heal. Each
/// comes from the UI pool by its template name, is placed on the damage canvas and animates
/// itself; when its animation ends it goes back to the pool. A text whose object the pool takes
/// back early (a run's release) stops its animation then, so it never returns or moves an object
/// that has been handed out again.
class UtilUIEffect
{
public:
	/// One jump of a text, in seconds.
	static constexpr float kJumpSeconds = 0.5f;
	/// How far a number starts from the blow's point, in canvas units.
	static constexpr float kScatterRadius = 20.0f;

	/// An execution mark for a blow with Execution (critical or not), a critical number for one
	/// with CriticalDamage, else a damage number tinted by the hit unit's team. `direction` runs
	/// from the attacker to the hit unit. The text, or null when the pool has none.
	static Engine::Component* SpawnDamage(Engine::Transform* parent, const UnitActor* unit,
	                                      Engine::Vector3 worldPosition, int damage, Engine::Vector3 direction,
	                                      DamageBit bits);
	/// The mark of a blow a hidden or invincible unit ignored.
	static Engine::Component* SpawnInvincible(Engine::Transform* parent, Engine::Vector3 worldPosition);
	/// A heal number following `target`, with the heal effect played on it.
	static Engine::Component* SpawnHeal(Engine::Transform* parent, Engine::Transform* target, int heal);

	/// Right for a direction with x above 0, else left (a blow from straight above or below too).
	static Engine::Vector3 Side(Engine::Vector3 direction);
	/// Moves a text's anchored position by a random point of the circle of kScatterRadius.
	static void Scatter(Engine::Component* text);
	/// Jumps a text's anchored position by `by` (one jump of `power`), then returns it to the pool.
	static Engine::Tween Jump(Engine::Component* text, Engine::Vector2 by, float power);
	/// Returns a text to the UI pool; nothing for one already back.
	static void Despawn(Engine::Component* text);

private:
	/// Takes a T from the UI pool by name and places it under `parent` at a world position with
	/// no rotation and unit scale; null, logged, when the pool cannot give one.
	template <typename T> static T* Take(std::string_view name, Engine::Transform* parent, Engine::Vector3 position);
};
