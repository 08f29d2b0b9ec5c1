#pragma once

#include <memory>
#include <string_view>

#include "Korvo/DB/TableRoomData.h"
#include "engine/math/Vector3.h"
#include "game/combat/common/DamageBit.h"
#include "game/combat/common/Team.h"

class UnitActor;

/// What the fight tells the rest of the game and asks of it: the run's progression (damage dealt
/// and taken, kills, the hero's starting ability), the first-session funnel, the current room,
/// the floating combat texts and the experience picked up. Combat sits below the run's flow and
/// never calls it directly: the game installs its bridge at start-up. Each call is made from one
/// place only. The default bridge, in place until one is installed (tools, tests of the fight
/// alone), reports nothing, knows no room (so is always playing) and leaves every projectile at
/// full speed.
class IRunBridge
{
public:
	virtual ~IRunBridge() = default;

	/// The installed bridge, or the default one.
	static IRunBridge& Current();
	/// Installs a bridge; null puts the default back.
	static void Install(std::unique_ptr<IRunBridge> bridge);

	/// The hero's side dealt damage to the enemies (executions are not counted).
	virtual void AddAccDamage(int /*damage*/) {}
	/// The hero took damage.
	virtual void AddTakenDamage(int /*damage*/) {}
	/// A kill counted for a team, in total and in the current room.
	virtual void AddKillCount(Team /*team*/) {}
	/// The hero's side killed an enemy.
	virtual void ReportEnemyKilled() {}
	/// Grants the hero the ability it starts a run with.
	virtual void LevelUpAbility(std::string_view /*abilityKey*/, UnitActor* /*hero*/) {}
	/// The Room row of the room being played, or null outside a room.
	virtual const Korvo::Table::TableRoomData* CurrentRoom() const { return nullptr; }
	/// Whether a room is being played (skills that leave things on the ground wait for one).
	/// Without a run there is no room to wait for: the fight is always on.
	virtual bool IsRoomPlaying() const { return true; }
	/// The factor a team's projectiles multiply their speed by; 1 until set.
	virtual float GetProjTimeScale(Team /*team*/) const { return 1.0f; }
	virtual void SetProjTimeScale(Team /*team*/, float /*scale*/) {}

	/// A floating damage number over a unit that took a blow from `direction`.
	virtual void SpawnDamageText(UnitActor* /*unit*/, int /*damage*/, Engine::Vector3 /*direction*/, DamageBit /*bits*/)
	{
	}
	/// A floating heal number that follows the unit.
	virtual void SpawnHealText(UnitActor* /*unit*/, int /*heal*/) {}
	/// The mark of a blow that a hidden or invincible unit ignored.
	virtual void SpawnInvincibleText(Engine::Vector3 /*position*/) {}
	/// The hero picked up experience (already scaled by its ExpBonus).
	virtual void AddExp(float /*exp*/) {}
	/// Experience the hero earned otherwise (walking), which does not fire its experience-gain skills.
	virtual void GrantExp(float /*amount*/) {}
};
