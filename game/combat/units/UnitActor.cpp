/*
 * Runs a pooled fighter through its life: Awake looks up the object's components, Init sets up the
 * rest for a spawn, and Release clears what that life gathered. A blow enters at TakeDamage, which
 * lowers HP and calls Hit; at 0 HP Hit calls Dead, which either starts a rebirth or takes the unit
 * out of the registry and later back to its pool. Projectile ticks and buff ticks feed the same
 * TakeDamage. Skills join in through the conditions raised on the way, while HP, m_dead and the
 * routine handles decide what may still happen.
 */
#include "game/combat/units/UnitActor.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "Korvo/DB/Table.h"
#include "Korvo/Util/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "game/combat/common/GameConfig.h"
#include "game/combat/common/IRunBridge.h"
#include "game/combat/common/ShaderKeys.h"
#include "game/combat/common/UtilRandom.h"
#include "game/combat/scene/GamePause.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/scene/UtilEffect.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UtilDamage.h"
#include "game/combat/units/UtilUnit.h"

using Korvo::Table::Table;

namespace
{
constexpr float kHitFlashSeconds = 0.33f;
constexpr float kHiddenAlpha = 0.5f;
constexpr const char* kDeadTrigger = "Dead";
constexpr const char* kSpeedParameter = "Speed";
constexpr const char* kRebirthEffect = "Effect_Rebirth";
constexpr const char* kDeadAnimationTime = "DEF_MONSTER_DEAD_ANI_TIME";
constexpr const char* kAttackAnimationEvent = "OnAttackAnimationEventRaised";

/// Real seconds of a rebirth delay, cut to whole milliseconds.
double WholeMilliseconds(float seconds)
{
	// A delay of 1.2345 s becomes 1234.5 and then 1234 ms, so 1.234 s; a negative one becomes 0.
	return std::max(0, UtilDamage::ToInt(seconds * 1000.0)) / 1000.0;
}
} // namespace

void UnitActor::Awake()
{
	m_animator = GetComponentInChildren<Engine::Animator>(true);
	m_rigidbody = GetComponentInChildren<Engine::Rigidbody2D>(true);
	m_collider = GetComponentInChildren<Engine::Collider2D>(true);
	m_navMeshAgent = GetComponentInChildren<Engine::NavMeshAgent>(true);
	// This id belongs to the object and stays the same through its pooled lives; m_initialID,
	// counted up by Init, tells those lives apart.
	m_identifier = GetGameObject()->GetInstanceID();
	if (Engine::NavMeshAgent* agent = GetNavMeshAgent())
		agent->SetUpdatePosition(true);
	SetHitBlend(0.0f);
	if (IBuffStatus::create)
		buffStatus = IBuffStatus::create(this);
}

Engine::Vector3 UnitActor::GetPosition() const
{
	return GetTransform()->GetPosition();
}

void UnitActor::SetCurrentHp(int hp)
{
	// Health is cut to an int first, so 99.9 allows at most 99 HP. The inner max keeps the upper
	// bound from falling below the lower one, for which std::clamp is undefined.
	currentHp = std::clamp(hp, 0, std::max(0, static_cast<int>(stats.Health())));
}

void UnitActor::SetAlphaBlend(float value)
{
	if (bodyRenderer)
		bodyRenderer->Properties().SetFloat(ShaderKeys::MAIN_ALPHA, value);
}

void UnitActor::SetHitBlend(float value)
{
	if (bodyRenderer)
		bodyRenderer->Properties().SetFloat(ShaderKeys::HIT_BLEND, value);
}

void UnitActor::Init(std::string_view key, int level, Team team)
{
	m_initialID = ++s_currentInitialID;
	isSleep = true;
	m_team = team;
	m_level = level;
	SpawnPosition = Engine::Vector3::Zero();
	Direction = Engine::Vector2::Zero();
	m_dead = false;
	rebirthCount = 0;
	// A rebirth or projectile ticks left over from the object's earlier life would otherwise act
	// on the new unit: the first would refill its HP, the second would go on hurting it.
	StopCoroutine(m_rebirthRoutine);
	StopDotDamage();
	m_tableUnitData = Table::Unit::GetData(key);
	if (!m_tableUnitData)
	{
		Engine::Log::Error("unit '" + GetGameObject()->GetName() + "': no Unit row '" + std::string(key) +
		                   "'; it stays without stats and out of the fight");
		currentHp = 0;
		return;
	}
	if (Engine::Animator* animator = GetAnimator())
	{
		// A trigger still pending from the last death would send the new unit into its fall.
		animator->ResetTrigger(kDeadTrigger);
		// A pooled object may come back from its fall: it starts over from the first state.
		if (const auto& controller = animator->controller; controller && !controller->states.empty())
			animator->Play(controller->states[static_cast<size_t>(controller->defaultState)].nameHash);
	}
	SetHitBlend(0.0f);
	const auto* statsRow = Table::Stats::GetData(m_tableUnitData->stats());
	if (statsRow && statsRow->Modifiers())
		stats.Init(*statsRow->Modifiers());
	else
		Engine::Log::Error("unit '" + std::string(key) + "': no Stats row '" + m_tableUnitData->stats() +
		                   "'; its stats keep their earlier base values");
	ReleaseSkill();
	// Dead switched the agent off, so it is switched on here; the next call then gives it its
	// speed. That call also fills HP from Health and so has to follow stats.Init.
	ResetNavMesh();
	UpdateStatsEffect(true);
	SetHide(false);
	if (UnitManager* units = UnitManager::Instance())
		units->AddUnit(this, team);
	isInvincible = false;
	if (buffStatus)
		buffStatus->RemoveAll();
	// Comes after HP, registration and the clearing of buffs, because AddActiveSkill may fire
	// skills at once: a buff given by such a skill would be lost if the buffs were cleared later.
	InitSkill();
	GetGameObject()->SetLayer(static_cast<int>(team));
}

void UnitActor::Release()
{
	StopCoroutine(m_stateRoutine);
	if (buffStatus)
		buffStatus->RemoveAll();
	ReleaseSkill();
	m_hitBlendTween.Kill(true);
	// Init does not clear the handlers, so those left here would be called for the next unit on
	// this object. They go after the buffs and skills, whose release may still raise events.
	for (UnitEvent* event : {&onCritical, &onCriticalKill, &onKill, &onHit, &onDead})
		event->Clear();
	StopDotDamage();
}

void UnitActor::StartDotDamage(const Engine::GameObject* obj, UnitActor* source, int damage, bool /*isCritical*/,
                               bool /*isExecution*/)
{
	if (IsHide || !obj)
		return;
	TickData& tick = m_tickTable[obj->GetName()];
	// One value serves the ticks of all projectiles: after a touch for 10 by one and a touch for 7
	// by another, both deal 7. The source, however, stays the one given when a routine started.
	m_dotDamage = damage;
	tick.count += 1;
	// Ticks that ended (this unit fell, or went back to its pool) start again at the next touch.
	if (!tick.routine.IsRunning() && GetGameObject()->IsActiveInHierarchy())
		tick.routine = StartCoroutine(DotTicks(UnitRef(source)));
}

void UnitActor::EndDotDamage(const Engine::GameObject* /*obj*/)
{
}

Engine::Routine UnitActor::DotTicks(UnitRef source)
{
	while (UtilUnit::IsValid(this))
	{
		if (UnitActor* from = source.Get())
		{
			const bool critical = UtilRandom::Exam(from->stats.CriticalProb());
			// With CriticalDamage 1.5 and a tick of 10, a critical tick starts from 15; TakeDamage
			// then applies bonus and reduction as for any blow.
			const int damage = critical ? UtilDamage::ToInt(from->stats.CriticalDamage() * m_dotDamage) : m_dotDamage;
			TakeDamage(from, damage, critical, false, false);
		}
		co_await Engine::WaitSeconds(GameConfig::BlazeTicks());
	}
}

void UnitActor::StopDotDamage()
{
	for (auto& [name, tick] : m_tickTable)
		StopCoroutine(tick.routine);
	m_tickTable.clear();
}

void UnitActor::InitSkill()
{
	if (!m_tableUnitData)
		return;
	if (!m_tableUnitData->baseSkill().empty())
		AddActiveSkill(m_tableUnitData->baseSkill(), 1);
	for (const std::string& skill : m_tableUnitData->skills())
		AddActiveSkill(skill, 1);
}

void UnitActor::WakeUp()
{
	isSleep = false;
}

void UnitActor::Update()
{
	if (buffStatus)
		buffStatus->OnUpdate();
	if (UtilUnit::IsValid(this))
		TickDamageBuffs();
	if (isSleep)
		UseActiveSkill(ActiveCondition::ConditionCooldown, this);
}

void UnitActor::TickDamageBuffs()
{
	if (!buffStatus)
		return;
	for (std::string_view key : kDamageTickBuffs)
	{
		DamageTick* tick = buffStatus->FindDamageTick(key);
		if (!tick || !Korvo::Util::IsPassTime(tick->startTime, GameConfig::BlazeTicks()))
			continue;
		// Restarts from now rather than from the time the tick was due, so a long frame gives one
		// tick and no catching up. It is set before the blow, which may end the unit and drop its
		// buffs; the entry is not touched afterwards.
		tick->startTime = Engine::Time::GameTime();
		// A source whose life ended deals nothing: its object may be another unit by now.
		if (UnitActor* source = tick->Source.Get())
			TakeDamage(source, UtilDamage::ToInt(source->stats.Damage() * tick->value), false, false, false);
	}
}

void UnitActor::OnDisable()
{
	// A unit parked alive (the run's release) must not stay a target.
	if (UnitManager* units = UnitManager::Instance())
		units->RemoveUnit(this);
}

void UnitActor::UpdateActiveSkillCondition(ActiveCondition condition)
{
	// By index and holding the skill: a skill may change the list (or end the unit) as it works.
	for (size_t i = 0; i < m_activeSkills.size(); ++i)
	{
		const std::shared_ptr<IActiveSkill> skill = m_activeSkills[i];
		skill->ConditionUpdate(condition);
	}
}

bool UnitActor::UseActiveSkill(ActiveCondition condition, UnitActor* target)
{
	bool used = false;
	// The size is read anew on each pass: a skill appended by another is still reached, and when a
	// use ends this unit, ReleaseSkill empties the list and the loop stops.
	for (size_t i = 0; i < m_activeSkills.size(); ++i)
	{
		// Asking changes no list; only a skill at work is held, as its use may end the unit.
		if (!m_activeSkills[i]->IsOk(condition))
			continue;
		const std::shared_ptr<IActiveSkill> skill = m_activeSkills[i];
		skill->Use(target);
		used = true;
	}
	return used;
}

void UnitActor::AddActiveSkill(std::string_view skillKey, int level)
{
	// The old skill goes first, so a failure below leaves the unit without any skill of this
	// group.
	RemoveActiveSkill(skillKey);
	std::unique_ptr<IActiveSkill> skill =
	    IActiveSkill::instantiate ? IActiveSkill::instantiate(this, skillKey, level) : nullptr;
	if (!skill)
	{
		Engine::Log::Error("unit '" + GetGameObject()->GetName() + "': no skill could be made of '" +
		                   std::string(skillKey) + "' level " + std::to_string(level) + "; it is left out");
		return;
	}
	m_activeSkills.push_back(std::move(skill));
	UpdateActiveSkillCondition(ActiveCondition::ConditionOnAbilityAdded);
	// Asks the whole list, not just the new skill, so older skills that answer this condition can
	// fire again with each skill added.
	UseActiveSkill(ActiveCondition::ConditionOnAbilityAdded, this);
}

void UnitActor::RemoveActiveSkill(std::string_view skillKey)
{
	const auto found = std::find_if(m_activeSkills.begin(), m_activeSkills.end(),
	                                [skillKey](const std::shared_ptr<IActiveSkill>& skill)
	                                {
		                                const auto* row = skill->GetTableSkillLevelData();
		                                return row && Table::SkillLevel::KeyToGroup(row->Key()) == skillKey;
	                                });
	if (found == m_activeSkills.end())
		return;
	// Held by a copy, as erase destroys the list's own pointer. Release then runs with the skill
	// already out of the list. A skill without a level row is never matched above.
	const std::shared_ptr<IActiveSkill> skill = *found;
	m_activeSkills.erase(found);
	skill->Release();
}

IActiveSkill* UnitActor::GetBaseSkill() const
{
	// The temporary owner ends with this statement, so the raw pointer is good only while the list
	// keeps the skill. Code that works with it across list changes needs FindBaseSkill.
	return FindBaseSkill().get();
}

std::shared_ptr<IActiveSkill> UnitActor::FindBaseSkill() const
{
	for (const std::shared_ptr<IActiveSkill>& skill : m_activeSkills)
		if (const auto* row = skill->GetTableSkillLevelData(); row && row->isAttack())
			return skill;
	return nullptr;
}

void UnitActor::ReleaseSkill()
{
	// Taken out first, so that whatever a release sets off sees the unit without skills.
	SkillList released;
	released.swap(m_activeSkills);
	for (const std::shared_ptr<IActiveSkill>& skill : released)
		skill->Release();
	// Ends the push and its cooldown too, so the next life on this object starts neither moving
	// nor refusing knockbacks.
	StopCoroutine(m_knockbackRoutine);
}

UnitActor* UnitActor::GetNearEnemy()
{
	UnitManager* units = UnitManager::Instance();
	return units ? units->FindNearEnemy(this) : nullptr;
}

void UnitActor::TakeDamage(UnitActor* source, int damage, bool isCritical, bool isExecution, bool isSiblicide)
{
	// A dead unit (waiting to go back to its pool) takes nothing: no second death, no second loot.
	if (!IsAlive())
		return;
	if (IsHide || isInvincible)
	{
		IRunBridge::Current().SpawnInvincibleText(GetPosition());
		return;
	}
	damage = UtilDamage::EliteBonus(source, *this, damage);
	damage = UtilDamage::Reduced(*this, damage, isExecution);
	// Only HP is clamped, not `damage`: 50 against 30 HP leaves 0 HP, and Hit still gets 50 for
	// the run's total.
	SetCurrentHp(CurrentHp() - damage);
	// A skill that answers the blow does not swallow it: the blow still counts and can kill.
	UseActiveSkill(ActiveCondition::ConditionCooldownAndHit, this);
	if (isCritical && source)
		source->onCritical.Invoke(this);
	DamageBit bits = isCritical ? DamageBit::CriticalDamage : DamageBit::Damage;
	if (isExecution)
		bits = bits | DamageBit::Execution;
	// Hit reads HP again. A heal set off by the skills or handlers above can therefore still save
	// the unit, since m_dead is not yet set and TakeHeal accepts it.
	Hit(source, damage, isSiblicide, bits);
}

void UnitActor::TakeHeal(UnitActor* /*source*/, int heal)
{
	// The fallen stay fallen: a heart or a heal arriving after the blow must not stand them up.
	if (m_dead)
		return;
	// Added in 64 bits, because 100 HP plus a heal of 2147483600 exceeds an int; the setter then
	// limits the result to Health.
	const long long hp = static_cast<long long>(CurrentHp()) + heal;
	SetCurrentHp(
	    static_cast<int>(std::clamp<long long>(hp, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void UnitActor::Hit(UnitActor* source, int damage, bool isSiblicide, DamageBit damageBit)
{
	// Executions are left out of the run's damage total, as is damage without a source or between
	// other sides.
	if (!HasDamageBit(damageBit, DamageBit::Execution) && source && source->GetTeam() == Team::Player1 &&
	    m_team == Team::Player2)
		IRunBridge::Current().AddAccDamage(damage);
	if (CurrentHp() <= 0)
	{
		if (HasDamageBit(damageBit, DamageBit::CriticalDamage) && source)
			source->onCriticalKill.Invoke(this);
		Dead(source, isSiblicide);
		return;
	}
	onHit.Invoke(source);
	PlayHitFlash();
}

void UnitActor::PlayHitFlash()
{
	m_hitBlendTween.Kill(true);
	// The unit's one flash plays again: a storm of hits makes no tween, and no callbacks, per hit.
	if (m_hitBlendTween.Replay())
		return;
	// The callbacks hold a Ref instead of `this`, so a tween that outlives the unit does nothing.
	// The blend falls evenly from 1 to 0: after 0.165 s it is 0.5.
	const Engine::Ref<UnitActor> self(this);
	m_hitBlendTween = Engine::Tweens::FromTo<float>(
	                      [self](float value)
	                      {
		                      if (self)
			                      self->SetHitBlend(value);
	                      },
	                      1.0f, 0.0f, kHitFlashSeconds)
	                      .SetEase(Engine::Ease::Linear)
	                      .SetTarget(this)
	                      .OnComplete(
	                          [self]
	                          {
		                          if (self)
			                          self->SetHitBlend(0.0f);
	                          });
}

void UnitActor::DeadForGood(UnitActor* source)
{
	// The flag is needed only during the call, since Dead decides about a rebirth before it
	// returns.
	m_mayRevive = false;
	Dead(source, false);
	m_mayRevive = true;
}

void UnitActor::Dead(UnitActor* source, bool isSiblicide)
{
	if (m_dead)
		return;
	// Set before any event or skill runs, so that a handler striking this unit again cannot count
	// a second kill.
	m_dead = true;
	// A unit can be killed while it is still reviving; the old routine would later fill the HP of
	// a dead unit.
	StopCoroutine(m_rebirthRoutine);
	SetCurrentHp(0);
	if (Engine::NavMeshAgent* agent = GetNavMeshAgent())
		agent->SetEnabled(false);
	StopCoroutine(m_knockbackRoutine);
	if (source)
	{
		IRunBridge& run = IRunBridge::Current();
		// Runs before the rebirth check, so each death with a source counts: a unit with one
		// rebirth can give two kills. When units of one side kill each other, the kill goes to the
		// side opposing the victim.
		run.AddKillCount(isSiblicide ? UtilUnit::GetEnemy(m_team) : source->GetTeam());
		if (source->GetTeam() == Team::Player1 && m_team == Team::Player2)
			run.ReportEnemyKilled();
		source->onKill.Invoke(this);
		source->UseActiveSkill(ActiveCondition::ConditionProbKill, this);
	}
	// The stat is cut to an int: Rebirth 2 lets the unit revive after its first and second death,
	// and the third is final.
	if (m_mayRevive && rebirthCount < static_cast<int>(stats.Rebirth()))
	{
		if (Engine::NavMeshAgent* agent = GetNavMeshAgent())
			agent->SetEnabled(true);
		++rebirthCount;
		m_dead = false;
		// The routine runs to its first wait right here, so HP is already 1 when Dead returns.
		// m_dead has to be cleared before that, as the unit counts as living from then on.
		m_rebirthRoutine = StartCoroutine(RebirthAsync());
		return;
	}
	// Skills that answer death must fire before ReleaseSkill empties the list. By the time onDead
	// is raised, the registry no longer holds the unit.
	UseActiveSkill(ActiveCondition::ConditionDead, this);
	if (UnitManager* units = UnitManager::Instance())
		units->RemoveUnit(this);
	onDead.Invoke(source);
	ReleaseSkill();
	// The killer is kept as a UnitRef because its life may end during the wait; source.Get() then
	// yields null.
	m_deadCompleteRoutine = StartCoroutine(DeadComplete(UnitRef(source)));
}

Engine::Routine UnitActor::DeadComplete(UnitRef source)
{
	co_await Engine::WaitSeconds(Table::AsFloat(kDeadAnimationTime));
	OnRemove(source.Get());
}

Engine::Routine UnitActor::RebirthAsync()
{
	{
		// The block limits the pause's lifetime: it is destroyed before HP is filled. The waits
		// inside count real seconds, since game time stands still.
		GamePause pause;
		pause.Take();
		SetCurrentHp(1);
		OnRebirth();
		co_await Engine::WaitRealSeconds(WholeMilliseconds(GameConfig::DelayBeforeRebirth()));
		UtilEffect::Spawn(kRebirthEffect, GetPosition());
		co_await Engine::WaitRealSeconds(WholeMilliseconds(GameConfig::DelayAfterRebirth()));
	}
	SetCurrentHp(static_cast<int>(stats.Health()));
}

void UnitActor::OnRemove(UnitActor* /*source*/)
{
	PoolManager::Pool* pool = PoolManager::Unit();
	if (!pool)
		return;
	// A failed return is logged and goes no further, so it does not break out of the routine that
	// called here; the object then stays outside its pool.
	try
	{
		pool->Despawn(this);
	}
	catch (const std::exception& error)
	{
		Engine::Log::Error("unit '" + GetGameObject()->GetName() + "' could not go back to its pool: " + error.what());
	}
}

void UnitActor::OnAnimationEvent(const Engine::AnimationEvent& event)
{
	if (event.functionName == kAttackAnimationEvent)
		OnAttackAnimationEventRaised();
}

void UnitActor::SetHide(bool enable)
{
	IsHide = enable;
	SetAlphaBlend(enable ? kHiddenAlpha : 1.0f);
}

void UnitActor::TakeKnockbackAsync(UnitActor* source, float knockback)
{
	if ((m_tableUnitData && m_tableUnitData->knockbackImmune()) || IsKnockedBack() || !source)
		return;
	if (!GetGameObject()->IsActiveInHierarchy())
		return;
	// The source's position is copied now, so the push keeps its direction even if the source
	// moves or is gone.
	m_knockbackRoutine = StartCoroutine(Knockback(source->GetPosition(), knockback));
}

Engine::Routine UnitActor::Knockback(Engine::Vector3 from, float knockback)
{
	if (GameConfig::UseOverridedKnockbackMagnitude())
		knockback = GameConfig::OverridedKnockbackMagnitude();
	// Written as a negated comparison so that NaN is refused as well. Leaving here skips the
	// cooldown, and the next knockback can start at once.
	if (!(knockback >= 0.01f))
	{
		Engine::Log::Info("No knockback!");
		co_return;
	}
	const float duration = GameConfig::KnockbackDuration();
	const Engine::Vector3 away = Korvo::Util::Inv(Korvo::Util::Direction(GetPosition(), from)).Normalized();
	// The speed covers the whole distance in the given time. For a knockback of 2 over 0.5 s it is
	// 4 units per second; with steps of 0.125 s that makes four moves of 0.5, and the fifth pass
	// breaks off.
	const Engine::Vector3 velocity = away * (knockback / duration);
	float elapsed = 0.0f;
	while (UtilUnit::IsValid(this))
	{
		elapsed += Engine::Time::FixedDeltaTime();
		if (elapsed > duration)
			break;
		if (Engine::NavMeshAgent* agent = GetNavMeshAgent())
			agent->Move(velocity * Engine::Time::FixedDeltaTime());
		co_await Engine::WaitFixedStep();
	}
	// The routine keeps running through the cooldown, which is how IsKnockedBack goes on refusing
	// new knockbacks.
	co_await Engine::WaitSeconds(GameConfig::KnockbackCooldown());
}

void UnitActor::SetState(UnitState state, UnitActor* obj)
{
	m_state = state;
	StopCoroutine(m_stateRoutine);
	// Cleared so that no stale handle remains if the check below returns. In that case only
	// m_state changes, and the behaviour starts with a later SetState.
	m_stateRoutine = {};
	// A routine runs up to its first wait as soon as it is made, so nothing is made for an
	// object that could not own it.
	if (!GetGameObject()->IsActiveInHierarchy() || !IsEnabled())
		return;
	switch (state)
	{
	case UnitState::Idle:
		m_stateRoutine = StartCoroutine(OnIdleState());
		break;
	case UnitState::Move:
		m_stateRoutine = StartCoroutine(OnMoveState());
		break;
	case UnitState::Attack:
		m_stateRoutine = StartCoroutine(OnAttackState());
		break;
	case UnitState::Damaged:
		m_stateRoutine = StartCoroutine(OnDamagedState());
		break;
	case UnitState::Dead:
		m_stateRoutine = StartCoroutine(obj ? OnDeadState(UnitRef(obj)) : OnDeadState());
		break;
	}
}

Engine::Routine UnitActor::OnIdleState()
{
	// The co_return is what makes this function a coroutine; with an empty body it would return no
	// Routine at all. The same holds for the other base states.
	co_return;
}

Engine::Routine UnitActor::OnMoveState()
{
	co_return;
}

Engine::Routine UnitActor::OnAttackState()
{
	co_return;
}

Engine::Routine UnitActor::OnDamagedState()
{
	co_return;
}

Engine::Routine UnitActor::OnDeadState()
{
	co_return;
}

Engine::Routine UnitActor::OnDeadState(UnitRef /*attacker*/)
{
	co_return;
}

void UnitActor::SetAnimatorSpeed(float speed)
{
	if (Engine::Animator* animator = GetAnimator())
		animator->SetFloat(kSpeedParameter, speed);
}

void UnitActor::FaceTowards(Engine::Vector3 point)
{
	SetDirection(Korvo::Util::Direction(GetPosition().XY(), point.XY()));
}

void UnitActor::SetPosition(Engine::Vector3 position)
{
	GetTransform()->SetPosition(position);
	// An agent that updates the position drives the transform itself, so moving the transform
	// alone would not last. A disabled agent is not warped.
	if (Engine::NavMeshAgent* agent = GetNavMeshAgent(); agent && agent->IsActiveAndEnabled())
		agent->Warp(position);
}

void UnitActor::SetDestination(Engine::Vector3 destination)
{
	// Lets an agent halted by an earlier Stop(true) move again; otherwise it would take the
	// destination and stand still.
	Stop(false);
	FaceTowards(destination);
	if (Engine::NavMeshAgent* agent = GetNavMeshAgent())
		agent->SetDestination(destination);
}

void UnitActor::SetDirection(Engine::Vector2 direction)
{
	Direction = direction;
	// An x of exactly 0 counts as left, so a unit sent straight up or down, or to its own
	// position, faces left.
	SetFlip(direction.x > 0.0f);
}

void UnitActor::SetFlip(bool flip)
{
	if (offsetFlip)
		offsetFlip->SetLocalScale(Korvo::Util::FlipX(offsetFlip->GetLocalScale(), flip));
}

void UnitActor::MovePosition(Engine::Vector3 velocity)
{
	if (Engine::Rigidbody2D* body = GetRigidbody2D())
		body->MovePosition(body->GetPosition() + velocity.XY());
}

void UnitActor::Stop(bool value)
{
	if (Engine::NavMeshAgent* agent = GetNavMeshAgent(); agent && UtilUnit::IsValid(this))
		agent->SetStopped(value);
}

void UnitActor::EnableNavMeshAgent(bool enable)
{
	if (Engine::NavMeshAgent* agent = GetNavMeshAgent(); agent && UtilUnit::IsValid(this))
		agent->SetEnabled(enable);
}

void UnitActor::ResetNavMesh()
{
	// Has no validity check, unlike EnableNavMeshAgent: Init calls this while HP is not yet
	// refilled and the unit not yet registered.
	if (Engine::NavMeshAgent* agent = GetNavMeshAgent())
	{
		agent->SetEnabled(true);
		agent->SetUpdatePosition(true);
	}
}

int UnitActor::HpAtSameFraction(int hp, float oldHealth, float newHealth)
{
	if (hp <= 0 || !(oldHealth > 0.0f))
		return hp;
	// 50 of 100 HP becomes 75 when Health rises to 150. Cutting can cost a point on the way back:
	// 33 of 100 becomes 49 of 150, then 32 of 100.
	const float scaled = static_cast<float>(hp) / oldHealth * newHealth;
	// Negated so that NaN also ends at 1, as does a new Health of 0 or less.
	if (!(scaled >= 1.0f))
		return 1;
	// Converting a float beyond the int range is undefined, so the limit is tested before the
	// cast.
	if (scaled >= static_cast<float>(std::numeric_limits<int>::max()))
		return std::numeric_limits<int>::max();
	return static_cast<int>(scaled);
}

template <typename Change> void UnitActor::ChangeStats(Change change)
{
	// HP and Health must both be read before the change, as the old fraction cannot be recovered
	// from the new stats.
	const int hp = CurrentHp();
	const float oldHealth = stats.Health();
	change();
	currentHp = HpAtSameFraction(hp, oldHealth, stats.Health());
	UpdateStatsEffect(false);
}

void UnitActor::AddStatsModifier(const StatModifiers& modifiers)
{
	ChangeStats([&] { stats.Add(modifiers); });
}

void UnitActor::RemoveStatsModifier(std::string_view source)
{
	ChangeStats([&] { stats.RemoveAll(source); });
}

void UnitActor::UpdateStatsEffect(bool fullRecovery)
{
	// Goes through the virtual setter, so an override sees the refill; ChangeStats passes false
	// because it has already written HP.
	if (fullRecovery)
		SetCurrentHp(static_cast<int>(stats.Health()));
	if (Engine::NavMeshAgent* agent = GetNavMeshAgent())
		agent->SetSpeed(stats.MoveSpeed());
}
