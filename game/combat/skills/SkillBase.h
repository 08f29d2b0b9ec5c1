// game/combat/skills: active skills, skill objects (projectiles, domes, shields) and targeting; `conditions/`,
// `actions/`, `actions/Zelto/`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/Stats/StatModifiers.h"
#include "Korvo/DB/TableSkillLevelData.h"
#include "engine/CancellationToken.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/common/Team.h"
#include "game/combat/scene/PooledRef.h"
#include "game/combat/skills/IActiveSkill.h"
#include "game/combat/skills/ProjParam.h"
#include "game/combat/skills/conditions/SkillCondition_Base.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UnitEvent.h"
#include "game/combat/units/UnitRef.h"

class RangeCircle;

/// One active skill of one unit, made from a SkillLevel row whose className names the skill's
/// class (the skill actions). The base owns what every skill shares: the trigger condition, the
/// decision to fire when a condition is raised, the target, spawn point and aim, the charging
/// marker shown for the charging time, and the attack count of attack skills. `Use` ends, after
/// the charging time, in the action's `Execute`.
///
/// A released skill is done: it no longer fires, its pending charge and its action's waits are
/// cancelled and the handlers it hooked to its owner's events are gone.
class SkillBase : public IActiveSkill
{
public:
	using Factory = std::function<std::unique_ptr<SkillBase>(UnitActor* owner, std::string_view key, int level)>;

	/// Makes a class known under the name SkillLevel rows use for it ("SkillAction_MachineGun").
	static void RegisterClass(std::string className, Factory factory);
	template <typename T> static void RegisterClass(std::string className)
	{
		RegisterClass(std::move(className), [](UnitActor* owner, std::string_view key, int level)
		              { return std::make_unique<T>(owner, key, level); });
	}
	/// The skill of the class the row of (key, level) names, built and set up; null, logged, for a
	/// missing row, an unknown class or a condition outside the thirteen kinds.
	static std::unique_ptr<SkillBase> Instantiate(UnitActor* owner, std::string_view key, int level);

	SkillBase(UnitActor* owner, std::string_view key, int level);
	~SkillBase() override;
	SkillBase(const SkillBase&) = delete;
	SkillBase& operator=(const SkillBase&) = delete;

	const Korvo::Table::TableSkillLevelData* GetTableSkillLevelData() const override { return TableSkillLevelData; }
	bool IsOk(ActiveCondition condition) override;
	void ConditionUpdate(ActiveCondition condition) override;
	/// Resets the condition, plays the owner's attack, finds the spawn point and aim, then charges
	/// and executes at `target`; without a charging time `Execute` runs before this returns.
	void Use(UnitActor* target) override;
	void Release() override;
	bool FindTarget() override;
	UnitActor* GetTarget() const override { return Target.Get(); }
	/// The row's interval, times the owner's AttackInterval when the row says so.
	float Interval() const override;
	/// Seconds since the last use for a plain cooldown skill; 0 for any other.
	float Current() const override;

	/// The action. The base counts an attack of an attack skill for the owner's attack-count
	/// skills; every action calls it first.
	virtual void Execute(UnitActor* target);

	void FindSpawnPosition();
	void FindDirection();
	/// What the charging marker is placed under: the owner for a skill at itself (it moves with
	/// the owner), else the scene's effect root.
	Engine::Transform* GetParent() const;
	void ReleaseRange();

	/// Where the skill's objects appear, and the unit aim; both start at zero.
	Engine::Vector3 SpawnPosition;
	Engine::Vector3 Direction;
	/// The SkillLevel row of (key, level); shared, owned by the table.
	const Korvo::Table::TableSkillLevelData* TableSkillLevelData = nullptr;
	int Level = 0;
	/// Free for an action's own counting; the base neither reads nor writes it.
	int Count = 0;
	std::string SkillKey;

protected:
	/// Set-up of a subclass, after the condition exists (nothing it adds can outlive a skill that
	/// failed to build).
	virtual void Init() {}
	/// What makes the row unfit for this action, or empty text when it fits; a skill whose row
	/// does not fit is not made.
	virtual std::string CheckRow() const { return {}; }
	/// For actions that act on the unit their raise passes: the conditions whose raise passes
	/// none (attack count, level-up, experience) do not fit.
	std::string NeedsTargetUnit() const;
	/// For actions that add the bundle of the row's Stats key: a key without a Stats row does not fit.
	std::string NeedsStatsRow() const;
	/// For actions that give the buff of the row's key: a key without a Buff row does not fit.
	std::string NeedsBuffRow() const;
	/// The modifiers of the Stats row the row names (checked when the skill was made).
	const StatModifiers& RowStats() const;

	/// A shot of `row` with the owner's weapon numbers: Damage, ProjScale, Knockback, Bounce, Pierce.
	ProjParam WeaponShot(const Korvo::Table::TableSkillLevelData& row, Team team, Engine::Vector3 start,
	                     Engine::Vector3 direction, Engine::Transform* parent) const;
	/// A shot of the row with the owner's Damage and ProjScale only, at a point.
	ProjParam PlainShot(Team team, Engine::Vector3 start) const;
	/// The owner's buff set gets a buff of the row's duration times the owner's EffectDuration.
	void AddOwnerBuff(std::string_view key) const;

	/// The owner's team when the row aims at the team, else the owner's enemies.
	Team RowTeam() const;
	/// The enemies of the owner's team.
	Team EnemyTeam() const;

	/// Runs an action's routine on the owner: it ends with the owner's object. It ran up to its
	/// first wait already; without an active owner it ends there.
	void StartRoutine(Engine::Routine routine);
	/// A new token for the action's next wait, cancelling the previous one's.
	Engine::CancellationToken RefreshSource();
	/// The machine guns' burst (MachineGunBurst): finds the target, spawn point and aim again, and
	/// shoots nothing when the target is out of reach by then.
	void StartBurst();

	/// Adds a handler to one of the owner's events, once: later calls for the same event add
	/// nothing. It stays until the skill is released, and never runs after that.
	void HookOwner(UnitEvent UnitActor::*event, std::function<void(UnitActor*)> handler);

	/// The owner as an object: a handle that outlives the owner's current life, so that a skill
	/// released by its owner's next set-up still finds the handlers it has to take back.
	Engine::Ref<UnitActor> Owner;
	UnitRef Target;
	std::unique_ptr<SkillCondition_Base> SkillCondition;

private:
	bool Build();
	void SpawnRangeAsync(UnitActor* target);
	Engine::Routine ChargeThenExecute(UnitRef target, Engine::CancellationToken token);
	void UnhookOwner();
	void CountAttack();

	static std::map<std::string, Factory, std::less<>>& Classes();

	int m_AttackHashKey = 0;
	std::optional<Engine::CancellationTokenSource> m_source;
	std::optional<Engine::CancellationTokenSource> m_cancellationRange;
	PooledRef<RangeCircle> m_range;
	struct Hook
	{
		UnitEvent UnitActor::*event;
		int id;
	};
	std::vector<Hook> m_hooks;
	/// Handlers hold it weakly: a handler left on an event can never reach a freed skill.
	std::shared_ptr<int> m_alive = std::make_shared<int>(0);
	bool m_released = false;
};
