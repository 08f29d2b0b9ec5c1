/*
 * Turns SkillLevel rows into running skills and carries a raised condition through to the action.
 * Instantiate looks up the class by the row's className and builds it. IsOk then picks a target
 * and asks the condition; Use resets the condition, works out spawn point and aim from that
 * target, and reaches Execute at once or after the charging wait. Executing an attack skill feeds
 * the owner's attack-count skills in turn. Release cancels what is pending and sets a flag that
 * IsOk, ConditionUpdate, Use and HookOwner respect from then on.
 */
#include "game/combat/skills/SkillBase.h"

#include <algorithm>

#include "Korvo/DB/Table.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "game/combat/common/CombatUses.h"
#include "game/combat/common/UtilTask.h"
#include "game/combat/skills/MachineGunBurst.h"
#include "game/combat/skills/RangeCircle.h"
#include "game/combat/skills/SkillTargeting.h"
#include "game/combat/skills/UtilProj.h"
#include "game/combat/skills/conditions/SkillCondition_Cooldown.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UtilUnit.h"

using Korvo::Table::Table;

namespace
{
constexpr const char* kAttackState = "Attack";

/// The owners whose attack-count skills are being fired right now.
std::vector<const UnitActor*>& RaisingAttackCount()
{
	// One list for all units, not a single flag: while one owner's skills fire, another owner's
	// attack nested inside must still be able to fire its own.
	static std::vector<const UnitActor*> owners;
	return owners;
}
} // namespace

std::map<std::string, SkillBase::Factory, std::less<>>& SkillBase::Classes()
{
	// A function-local static is built on first use, so the map is ready however early a class is
	// registered.
	static std::map<std::string, Factory, std::less<>> classes;
	return classes;
}

void SkillBase::RegisterClass(std::string className, Factory factory)
{
	// A second registration under the same name replaces the first.
	Classes()[std::move(className)] = std::move(factory);
}

std::unique_ptr<SkillBase> SkillBase::Instantiate(UnitActor* owner, std::string_view key, int level)
{
	const auto* row = Table::SkillLevel::GetData(key, level);
	if (!row)
	{
		Engine::Log::Error("skill '" + std::string(key) + "' has no SkillLevel row of level " + std::to_string(level));
		return nullptr;
	}
	const auto found = Classes().find(row->className());
	if (found == Classes().end())
	{
		Engine::Log::Error("SkillLevel row '" + row->Key() + "': no skill class '" + row->className() + "'");
		return nullptr;
	}
	// Checks and set-up wait for Build because they call the virtual CheckRow and Init, which
	// would not reach the subclass from the base constructor.
	std::unique_ptr<SkillBase> skill = found->second(owner, key, level);
	if (!skill || !skill->Build())
		return nullptr;
	return skill;
}

SkillBase::SkillBase(UnitActor* owner, std::string_view key, int level)
    : TableSkillLevelData(Table::SkillLevel::GetData(key, level)), Level(level), SkillKey(key), Owner(owner)
{
	m_AttackHashKey = Engine::Animator::StringToHash(kAttackState);
}

SkillBase::~SkillBase()
{
	UtilTask::Cancel(m_source);
	UtilTask::Cancel(m_cancellationRange);
}

bool SkillBase::Build()
{
	if (!TableSkillLevelData || !Owner)
		return false;
	SkillCondition = SkillCondition_Base::Create(TableSkillLevelData->condition(), Owner.Get(), this);
	if (!SkillCondition)
	{
		Engine::Log::Error("SkillLevel row '" + TableSkillLevelData->Key() + "': condition " +
		                   std::to_string(static_cast<int>(TableSkillLevelData->condition())) + " is not implemented");
		return false;
	}
	// A row is checked once, here and before Init, so the action can later use the rows it depends
	// on without testing them at each shot.
	if (const std::string problem = CheckRow(); !problem.empty())
	{
		Engine::Log::Error("SkillLevel row '" + TableSkillLevelData->Key() + "' (" + TableSkillLevelData->className() +
		                   "): " + problem + "; the skill is left out");
		return false;
	}
	Init();
	return true;
}

std::string SkillBase::NeedsTargetUnit() const
{
	switch (TableSkillLevelData->condition())
	{
	case ActiveCondition::ConditionAtkCount:
	case ActiveCondition::ConditionLevelUp:
	case ActiveCondition::ConditionExpGet:
		return "it acts on a unit, but its condition passes none";
	default:
		return {};
	}
}

std::string SkillBase::NeedsStatsRow() const
{
	const auto* stats = Table::Stats::GetData(TableSkillLevelData->stats());
	return stats && stats->Modifiers() ? std::string() : "no Stats row '" + TableSkillLevelData->stats() + "'";
}

std::string SkillBase::NeedsBuffRow() const
{
	const std::string& key = TableSkillLevelData->buff();
	return Table::Buff::GetData(key) ? std::string() : "no Buff row '" + key + "'";
}

const StatModifiers& SkillBase::RowStats() const
{
	// Nothing is tested for null here, so only an action whose CheckRow includes NeedsStatsRow may
	// call this.
	return *Table::Stats::GetData(TableSkillLevelData->stats())->Modifiers();
}

ProjParam SkillBase::WeaponShot(const Korvo::Table::TableSkillLevelData& row, Team team, Engine::Vector3 start,
                                Engine::Vector3 direction, Engine::Transform* parent) const
{
	return UtilProj::GetWeaponParam(Owner.Get(), row, team, start, direction, parent);
}

ProjParam SkillBase::PlainShot(Team team, Engine::Vector3 start) const
{
	const UnitActor* owner = Owner.Get();
	// The stat is cut to a whole number, not rounded: 12.9 gives 12. Without an owner the shot has
	// no damage and normal scale.
	const int damage = owner ? static_cast<int>(owner->stats[StatsType::Damage]) : 0;
	return UtilProj::GetParam(*TableSkillLevelData, damage, owner ? owner->stats[StatsType::ProjScale] : 1.0f, team,
	                          start);
}

void SkillBase::AddOwnerBuff(std::string_view key) const
{
	UnitActor* owner = Owner.Get();
	if (owner && owner->buffStatus)
		owner->buffStatus->AddBuff(owner, key,
		                           TableSkillLevelData->duration() * owner->stats[StatsType::EffectDuration], 0.0f);
}

bool SkillBase::IsOk(ActiveCondition condition)
{
	const UnitActor* owner = Owner.Get();
	if (m_released || !owner || owner->isIncapacitate)
		return false;
	if (condition != TableSkillLevelData->condition())
		return false;
	// The search runs for every skill, so Target is fresh when Use computes spawn point and aim;
	// only an attack skill is held back when nothing is found.
	const bool found = FindTarget();
	if (TableSkillLevelData->isAttack() && !found)
		return false;
	return SkillCondition->IsOk();
}

void SkillBase::ConditionUpdate(ActiveCondition condition)
{
	// Unlike IsOk, this does not look at isIncapacitate: the condition of an incapacitated owner
	// goes on being updated, though the skill cannot fire.
	if (!m_released && condition == TableSkillLevelData->condition())
		SkillCondition->Update();
}

bool SkillBase::FindTarget()
{
	UnitActor* owner = Owner.Get();
	return owner && SkillTargeting::FindTarget(*owner, *TableSkillLevelData, Target);
}

float SkillBase::Interval() const
{
	const UnitActor* owner = Owner.Get();
	const float interval = TableSkillLevelData->interval();
	// The stat is a factor on the time, so lower is faster: an interval of 2 with a stat of 0.5
	// gives 1 second.
	return TableSkillLevelData->applyIntervalStats() && owner ? interval * owner->stats[StatsType::AttackInterval]
	                                                          : interval;
}

float SkillBase::Current() const
{
	const auto* cooldown = dynamic_cast<const SkillCondition_Cooldown*>(SkillCondition.get());
	return cooldown ? static_cast<float>(Engine::Time::GameTime() - cooldown->StartCooldown()) : 0.0f;
}

void SkillBase::Use(UnitActor* target)
{
	UnitActor* owner = Owner.Get();
	if (m_released || !owner)
		return;
	// The reset comes before the action. Without a charging time Execute runs inside this call and
	// may raise the attack count, and a later reset would act on what that count had just added.
	SkillCondition->Reset();
	if (Engine::Animator* animator = owner->GetAnimator();
	    animator && TableSkillLevelData->isAttack() && animator->HasState(0, m_AttackHashKey))
		animator->Play(m_AttackHashKey);
	// The order is fixed: the aim is worked out from the spawn position found here.
	FindSpawnPosition();
	FindDirection();
	// Two units are in play: spawn point and aim come from the member Target, while the action
	// receives the unit the raise passed, which is null for an attack count.
	SpawnRangeAsync(target);
}

void SkillBase::FindSpawnPosition()
{
	if (const UnitActor* owner = Owner.Get())
		SkillTargeting::FindSpawnPosition(*owner, *TableSkillLevelData, Target.Get(), SpawnPosition);
}

void SkillBase::FindDirection()
{
	if (Owner)
		SkillTargeting::FindDirection(*TableSkillLevelData, Target.Get(), SpawnPosition, Direction);
}

Engine::Transform* SkillBase::GetParent() const
{
	return SkillTargeting::GetParent(Owner.Get(), *TableSkillLevelData);
}

void SkillBase::SpawnRangeAsync(UnitActor* target)
{
	if (!TableSkillLevelData->HasChargingTime())
	{
		Execute(target);
		return;
	}
	m_range = SkillTargeting::ShowRange(*TableSkillLevelData, GetParent(), SpawnPosition, Direction, SkillKey);
	// A new token cancels a charge still waiting, so using the skill again while it charges leads
	// to one execution, that of the later use.
	const Engine::CancellationToken token = UtilTask::Refresh(m_cancellationRange);
	StartRoutine(ChargeThenExecute(UnitRef(target), token));
}

Engine::Routine SkillBase::ChargeThenExecute(UnitRef target, Engine::CancellationToken token)
{
	co_await UtilTask::WaitMilliseconds(UtilTask::Milliseconds(TableSkillLevelData->chargingTime()));
	// The token is a parameter and so lives in the routine's own frame. It must be tested before
	// any member is touched, because the skill may have been destroyed during the wait, and its
	// destructor cancels the token.
	if (token.IsCancellationRequested())
		co_return;
	ReleaseRange();
	// The owner may have died while charging. Spawn point and aim are still those found at the
	// time of use, and the target is looked up from its reference only now, so Execute has to cope
	// with null.
	if (UtilUnit::IsValid(Owner.Get()))
		Execute(target.Get());
}

void SkillBase::Execute(UnitActor* /*target*/)
{
	CombatUses::Count(CombatUses::Kind::Action, TableSkillLevelData->className());
	CombatUses::Count(CombatUses::Kind::Condition, Korvo::Table::EnumName(TableSkillLevelData->condition()));
	if (TableSkillLevelData->isAttack())
		CountAttack();
}

void SkillBase::CountAttack()
{
	UnitActor* owner = Owner.Get();
	if (!owner)
		return;
	owner->UpdateActiveSkillCondition(ActiveCondition::ConditionAtkCount);
	// An attack-count skill that attacks counts for the others, but does not fire them from
	// inside their own firing: two such skills would otherwise set each other off for ever.
	// The firing under way still reaches every skill its count made ready.
	auto& raising = RaisingAttackCount();
	if (std::find(raising.begin(), raising.end(), owner) != raising.end())
		return;
	raising.push_back(owner);
	owner->UseActiveSkill(ActiveCondition::ConditionAtkCount, nullptr);
	// Searched for again, not erased through a kept iterator or popped from the end: other owners
	// firing in between may have grown the vector and moved its elements.
	raising.erase(std::find(raising.begin(), raising.end(), owner));
}

void SkillBase::Release()
{
	// Set first, so that nothing the following steps set off can start the skill again.
	m_released = true;
	ReleaseRange();
	UtilTask::Cancel(m_cancellationRange);
	UtilTask::Cancel(m_source);
	UnhookOwner();
}

void SkillBase::ReleaseRange()
{
	if (RangeCircle* range = m_range.Get())
		range->Release();
	// Emptied so that a second call does nothing: both the end of the charge and Release come
	// through here.
	m_range.Reset();
}

Team SkillBase::EnemyTeam() const
{
	const UnitActor* owner = Owner.Get();
	return UtilUnit::GetEnemy(owner ? owner->GetTeam() : Team::Player1);
}

Team SkillBase::RowTeam() const
{
	return SkillTargeting::RowTeam(Owner.Get(), *TableSkillLevelData);
}

void SkillBase::StartRoutine(Engine::Routine routine)
{
	UnitActor* owner = Owner.Get();
	// A routine that never waited has already finished by now and needs no coroutine.
	if (routine.IsDone() || !owner || !owner->GetGameObject()->IsActiveInHierarchy())
		return;
	owner->StartCoroutine(std::move(routine));
}

Engine::CancellationToken SkillBase::RefreshSource()
{
	return UtilTask::Refresh(m_source);
}

void SkillBase::StartBurst()
{
	if (!FindTarget())
		return;
	FindSpawnPosition();
	FindDirection();
	StartRoutine(MachineGunBurst::Fire(Owner.Get(), Target, TableSkillLevelData, SpawnPosition, RowTeam(),
	                                   [this] { return RefreshSource(); }));
}

void SkillBase::HookOwner(UnitEvent UnitActor::*event, std::function<void(UnitActor*)> handler)
{
	UnitActor* owner = Owner.Get();
	if (m_released || !owner)
		return;
	for (const Hook& hook : m_hooks)
		if (hook.event == event)
			return;
	std::weak_ptr<int> alive = m_alive;
	const int id = (owner->*event)
	                   .Add(
	                       [alive, handler = std::move(handler)](UnitActor* unit)
	                       {
		                       // The handler may hold a plain pointer to the skill. m_alive is
		                       // freed together with the skill, so once it has expired that
		                       // pointer must not be used.
		                       if (!alive.expired())
			                       handler(unit);
	                       });
	m_hooks.push_back({event, id});
}

void SkillBase::UnhookOwner()
{
	// When the owner object is gone its events went with it, and only the list is left to clear.
	if (UnitActor* owner = Owner.Get())
		for (const Hook& hook : m_hooks)
			(owner->*hook.event).Remove(hook.id);
	m_hooks.clear();
}
