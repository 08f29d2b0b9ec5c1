// game/combat/units: the units: actors, registry, k-d tree, unit grid, stats in use, spawner.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ActiveCondition.h"
#include "Korvo/DB/Stats/StatModifiers.h"
#include "Korvo/DB/TableUnitData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/combat/buffs/IBuffStatus.h"
#include "game/combat/common/DamageBit.h"
#include "game/combat/common/IDamagable.h"
#include "game/combat/common/Team.h"
#include "game/combat/skills/IActiveSkill.h"
#include "game/combat/units/Stats.h"
#include "game/combat/units/UnitEvent.h"
#include "game/combat/units/UnitRef.h"
#include "game/combat/units/UnitState.h"

/// The base of every unit that fights in a room (hero, monsters, bosses), on an object of the
/// Unit pool and set up again by Init at every spawn. It holds the unit's HP, team, level, Unit
/// row, stats, buffs and skills, its navigation agent and one behaviour routine, and owns the
/// damage path (TakeDamage, Hit, Dead), rebirth, knockback, the damage ticks of damage-over-time
/// buffs and the delayed return to the pool.
///
/// A unit at 0 HP is inert: blows, wake-ups and stat changes leave it as it is until it goes
/// back to its pool or revives. Its stats change only by whole modifier bundles, and every such
/// change keeps HP at the same fraction of its maximum.
class UnitActor : public Engine::Component, public IDamagable, public Engine::AnimationEventReceiver
{
public:
	/// Shared, so that a skill the list drops while it works stays alive until it is done.
	using SkillList = std::vector<std::shared_ptr<IActiveSkill>>;

	/// Raised on the attacker with the victim.
	UnitEvent onCritical;
	UnitEvent onCriticalKill;
	UnitEvent onKill;
	/// Raised on the victim with the attacker.
	UnitEvent onHit;
	/// Raised on the dying unit with its killer (null for none), at its final death.
	UnitEvent onDead;

	/// Made when the object first wakes; null while the game installs no buffs.
	std::unique_ptr<IBuffStatus> buffStatus;
	/// Set by every Init, cleared by WakeUp.
	bool isSleep = false;
	Stats stats;
	/// No damage is taken while set.
	bool isInvincible = false;
	/// No skill of the unit fires while set.
	bool isIncapacitate = false;
	/// Hidden units take no damage and are drawn at half opacity.
	bool IsHide = false;

	/// Set in the template: the body sprite (hit flash, opacity), the view root, the transform
	/// mirrored to face right, the weapon pivot and the body point skills spawn from.
	Engine::Ref<Engine::SpriteRenderer> bodyRenderer;
	Engine::Ref<Engine::Transform> offsetView;
	Engine::Ref<Engine::Transform> offsetFlip;
	Engine::Ref<Engine::Transform> offsetHand;
	Engine::Ref<Engine::Transform> offsetBody;

	/// Distance moved under the player's control; never reset.
	float distanceTraveled = 0.0f;
	/// Where UtilUnit::Spawn put the unit; zero after Init.
	Engine::Vector3 SpawnPosition;
	/// The facing and moving direction; zero after Init.
	Engine::Vector2 Direction;
	/// The unit this one chases (monsters: the hero).
	UnitRef LockOnTarget;
	/// Rebirths used in this life; set back to 0 by Init.
	int rebirthCount = 0;

	/// The damage over time of one lasting projectile on this unit.
	struct TickData
	{
		/// Touches counted.
		int count = 0;
		/// The tick routine; not running before the first touch.
		Engine::RoutineHandle routine;
	};
	using TickTable = std::map<std::string, TickData, std::less<>>;

	Team GetTeam() const { return m_team; }
	virtual int GetLevel() const { return m_level; }
	UnitState GetState() const { return m_state; }
	/// The instance id of the unit's object: its key in the registry.
	int GetIdentifier() const { return m_identifier; }
	/// The number of this unit's latest Init: the key of its location-trigger binding.
	int GetInitialID() const { return m_initialID; }
	/// The Unit row of the latest Init; null before the first.
	const Korvo::Table::TableUnitData* GetTableUnitData() const { return m_tableUnitData; }

	Engine::Animator* GetAnimator() const { return m_animator.Get(); }
	Engine::Rigidbody2D* GetRigidbody2D() const { return m_rigidbody.Get(); }
	Engine::Collider2D* GetCollider2D() const { return m_collider.Get(); }
	/// The first navigation agent on the object or its children, taken when it first woke.
	Engine::NavMeshAgent* GetNavMeshAgent() const { return m_navMeshAgent.Get(); }
	Engine::Vector3 GetPosition() const;

	virtual int CurrentHp() const { return currentHp; }
	/// Clamped to 0 .. (int)Health.
	virtual void SetCurrentHp(int hp);
	bool IsAlive() const { return CurrentHp() > 0; }
	/// From a final death until the next Init.
	bool IsDead() const { return m_dead; }
	/// "_Alpha" of the body's property block.
	virtual void SetAlphaBlend(float value);
	/// "_HitEffectBlend" of the body's property block.
	void SetHitBlend(float value);

	/// The set-up of every spawn: asleep, full HP from the Stats row of the Unit row `key`,
	/// registered, buffs gone, skills made, on the layer of its team.
	virtual void Init(std::string_view key, int level, Team team);
	/// Stops the unit's behaviour and drops its buffs, skills, hit flash and event handlers.
	virtual void Release();
	/// The skills of the Unit row: its base skill, then its other skills, at level 1.
	virtual void InitSkill();
	virtual void WakeUp();

	/// Tells every skill, in list order, that a condition was raised.
	virtual void UpdateActiveSkillCondition(ActiveCondition condition);
	/// Fires every skill that is ready for the condition, in list order; true when one fired.
	virtual bool UseActiveSkill(ActiveCondition condition, UnitActor* target);
	/// Replaces the skill of that group (if any) by a new one at `level`, at the end of the list.
	virtual void AddActiveSkill(std::string_view skillKey, int level);
	/// Releases and drops the first skill of that group.
	void RemoveActiveSkill(std::string_view skillKey);
	/// The first attack skill, or null.
	virtual IActiveSkill* GetBaseSkill() const;
	const SkillList& GetActiveSkills() const { return m_activeSkills; }
	/// Releases every skill and empties the list; stops a knockback.
	void ReleaseSkill();
	virtual UnitActor* GetNearEnemy();

	void TakeDamage(UnitActor* source, int damage, bool isCritical, bool isExecution, bool isSiblicide) override;
	/// A touch of the projectile object `obj`, counted under its name, with `damage` as the damage
	/// of every tick from now on. Its first touch starts the ticks: at once, then every
	/// GameConfig::BlazeTicks seconds of game time while this unit is valid, each critical by the
	/// source's CriticalProb (then CriticalDamage times as much). A gone source deals nothing.
	/// Nothing for a hidden unit or a missing object. The blow's own critical and execution flags
	/// are not used: every tick rolls its own.
	virtual void StartDotDamage(const Engine::GameObject* obj, UnitActor* source, int damage, bool isCritical,
	                            bool isExecution);
	/// The end of a touch: nothing, the ticks go on while the unit is valid.
	void EndDotDamage(const Engine::GameObject* obj);
	const TickTable& GetTickTable() const { return m_tickTable; }
	virtual void TakeHeal(UnitActor* source, int heal);
	/// The blow after its HP loss: damage counted for the run, then death or the hit reaction.
	virtual void Hit(UnitActor* source, int damage, bool isSiblicide, DamageBit damageBit);
	/// HP 0: the kill is counted for the killer's side; the unit then revives while it has
	/// rebirths left, or leaves the registry and goes back to its pool after the death delay.
	/// Nothing happens to a unit that died already.
	virtual void Dead(UnitActor* source, bool isSiblicide);
	/// Dead without a rebirth (a room clearing what is left of its enemies).
	void DeadForGood(UnitActor* source);
	/// Back to the Unit pool.
	virtual void OnRemove(UnitActor* source);
	virtual void OnAttackAnimationEventRaised() {}
	void OnAnimationEvent(const Engine::AnimationEvent& event) override;
	virtual void SetHide(bool enable);

	/// A knockback of `knockback` units away from the source, over GameConfig's knockback
	/// duration in physics steps, then a cooldown; refused while one runs or for an immune row.
	void TakeKnockbackAsync(UnitActor* source, float knockback);
	bool IsKnockedBack() const { return m_knockbackRoutine.IsRunning(); }
	bool IsReviving() const { return m_rebirthRoutine.IsRunning(); }

	/// Replaces the behaviour routine by that of a state ("On<State>State"); `obj` goes to the
	/// states that take one (Dead: the killer).
	void SetState(UnitState state, UnitActor* obj = nullptr);
	/// Puts the unit at a point (on the mesh when there is one).
	void SetPosition(Engine::Vector3 position);
	virtual void SetDestination(Engine::Vector3 destination);
	void SetDirection(Engine::Vector2 direction);
	/// Faces right (mirrors offsetFlip) when true, left when false.
	void SetFlip(bool flip);
	void MovePosition(Engine::Vector3 velocity);
	void Stop(bool value);
	void EnableNavMeshAgent(bool enable);
	void ResetNavMesh();

	/// Adds a bundle: HP keeps its fraction of the new Health, then the agent takes the speed.
	void AddStatsModifier(const StatModifiers& modifiers);
	/// Removes the modifiers of one source, the same way.
	void RemoveStatsModifier(std::string_view source);
	/// With `fullRecovery`, HP = Health through the HP setter; the agent always takes MoveSpeed.
	void UpdateStatsEffect(bool fullRecovery);

	/// HP after Health went from `oldHealth` to `newHealth`: the same fraction, truncated toward
	/// zero, except that a living unit keeps at least 1 HP (a stat change never kills: a unit at
	/// 0 HP that did not die would be stuck inert) and that with no old Health there is no
	/// fraction to keep, so HP stays as it is.
	static int HpAtSameFraction(int hp, float oldHealth, float newHealth);

	/// The buff keys whose damage ticks the unit deals itself every GameConfig::BlazeTicks seconds.
	static constexpr std::string_view kDamageTickBuffs[] = {"Buff_Poison", "Buff_Burn", "Buff_StaticField_1",
	                                                        "Buff_StaticField_2", "Buff_StaticField_3"};

protected:
	void Awake() override;
	void Update() override;
	void OnDisable() override;

	/// The state routines; the base ones end at once.
	virtual Engine::Routine OnIdleState();
	virtual Engine::Routine OnMoveState();
	virtual Engine::Routine OnAttackState();
	virtual Engine::Routine OnDamagedState();
	virtual Engine::Routine OnDeadState();
	virtual Engine::Routine OnDeadState(UnitRef attacker);

	/// The first attack skill, held: a skill the list drops while it works stays alive.
	std::shared_ptr<IActiveSkill> FindBaseSkill() const;
	/// A rebirth has begun (HP 1, time stopped); the hero makes itself invincible here.
	virtual void OnRebirth() {}
	/// The Animator float "Speed".
	void SetAnimatorSpeed(float speed);
	/// Direction towards a point (zero when it is the unit's own), and the facing that goes with it.
	void FaceTowards(Engine::Vector3 point);

	/// Written straight by the stat changes, past the setter: they are no HP change of their own.
	int currentHp = 0;

private:
	template <typename Change> void ChangeStats(Change change);
	void TickDamageBuffs();
	void PlayHitFlash();
	Engine::Routine DeadComplete(UnitRef source);
	Engine::Routine Knockback(Engine::Vector3 from, float knockback);
	Engine::Routine RebirthAsync();
	Engine::Routine DotTicks(UnitRef source);
	/// Stops every projectile's ticks and forgets their touches.
	void StopDotDamage();

	static inline int s_currentInitialID = 0;

	Engine::Ref<Engine::Animator> m_animator;
	Engine::Ref<Engine::Rigidbody2D> m_rigidbody;
	Engine::Ref<Engine::Collider2D> m_collider;
	Engine::Ref<Engine::NavMeshAgent> m_navMeshAgent;
	int m_identifier = 0;
	int m_initialID = 0;
	Team m_team = Team::Player1;
	int m_level = 0;
	UnitState m_state = UnitState::Idle;
	const Korvo::Table::TableUnitData* m_tableUnitData = nullptr;
	SkillList m_activeSkills;
	bool m_dead = false;
	bool m_mayRevive = true;

	Engine::RoutineHandle m_deadCompleteRoutine;
	Engine::RoutineHandle m_knockbackRoutine;
	Engine::RoutineHandle m_stateRoutine;
	Engine::RoutineHandle m_rebirthRoutine;
	Engine::Tween m_hitBlendTween;
	/// The projectiles' damage over time, by projectile object name.
	TickTable m_tickTable;
	/// The damage of each projectile tick.
	int m_dotDamage = 0;
};
