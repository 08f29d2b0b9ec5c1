#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Korvo/DB/TableSkillLevelData.h"
#include "engine/CancellationToken.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/common/Team.h"
#include "game/combat/scene/PooledRef.h"
#include "game/combat/units/UnitRef.h"

class RangeCircle;
class UnitActor;

/// The older, simpler form of a skill, kept beside SkillBase: made without arguments and then
/// set up, its class chosen by the skill key, its cooldown its own, and every use counted as an
/// attack before the charging time. Its caller asks `CanUse` and then calls `Use`; it aims as
/// SkillBase does (SkillTargeting). Release stops a pending charge and a running action.
class OldSkillBase_
{
public:
	/// The skill of `key` at `level` for `owner`, set up; null, logged, without a SkillLevel row.
	static std::unique_ptr<OldSkillBase_> Instantiate(UnitActor* owner, std::string_view key, int level);
	/// The burst for "Skill_1001", the fan for any other key.
	static std::unique_ptr<OldSkillBase_> InstantiateInternal(std::string_view key);

	OldSkillBase_();
	virtual ~OldSkillBase_();
	OldSkillBase_(const OldSkillBase_&) = delete;
	OldSkillBase_& operator=(const OldSkillBase_&) = delete;

	/// Takes the owner and the SkillLevel row of (key, level); itself, or null without the row.
	virtual OldSkillBase_* Init(UnitActor* owner, std::string_view key, int level);
	/// Stops a pending charge and a running action, and removes the charging marker.
	virtual void Release();
	/// Whether the skill may fire now: its owner can act, a target is in reach (found, with the
	/// spawn point and aim) and more than `Interval` seconds passed since the last use. A hero
	/// with nothing in reach stops aiming.
	virtual bool CanUse();
	/// Fires: aims a hero at the target, restarts the cooldown and starts the charge, which
	/// counts an attack and, after the charging time, starts the action.
	void Use();

	bool FindTarget();
	void FindSpawnPosition();
	void FindDirection();
	Engine::Transform* GetParent() const;
	void ReleaseRange();

	/// The row's charging time in whole milliseconds.
	int ChargingTimeMilliseconds() const;
	/// The row's interval, times the owner's AttackInterval when the row says so.
	float Interval() const;
	/// Seconds of game time since the last use.
	float Current() const;

	Engine::Ref<UnitActor> Owner;
	UnitRef Target;
	const Korvo::Table::TableSkillLevelData* TableSkillLevelData = nullptr;
	int Level = 0;
	Engine::Vector3 SpawnPosition;
	Engine::Vector3 Direction;

protected:
	/// The action, started once the charge is over while the owner is valid.
	virtual Engine::Routine PresentActionAsync() = 0;
	/// The team the row's shots hurt.
	Team RowTeam() const;
	/// A new token for the action's next wait, cancelling the previous one's.
	Engine::CancellationToken RefreshAction();
	/// Runs a routine on the owner: it ends with the owner's object.
	void StartRoutine(Engine::Routine routine);

private:
	Engine::Routine PresentRangeAsync();
	void CountAttack();

	std::string m_key;
	float m_startCooldown = 0.0f;
	PooledRef<RangeCircle> m_range;
	std::optional<Engine::CancellationTokenSource> m_cancellationRange;
	std::optional<Engine::CancellationTokenSource> m_cancellationAction;
	int m_AttackHashKey = 0;
};
