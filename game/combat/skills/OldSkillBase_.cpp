/*
 * Runs one skill from the cooldown check to its action. CanUse stores the target, spawn point and
 * aim in the object, and Use relies on them, restarts the cooldown and starts PresentRangeAsync on
 * the owner. That routine counts the attack, shows the marker while the skill charges and then
 * starts the PresentActionAsync of the derived class. The charge and the action each have their
 * own cancellation source, which Release and the destructor cancel.
 */
#include "game/combat/skills/OldSkillBase_.h"

#include "Korvo/DB/Table.h"
#include "Korvo/Util/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "game/combat/common/UtilTask.h"
#include "game/combat/skills/OldSkillMachineGun_.h"
#include "game/combat/skills/OldSkillProj.h"
#include "game/combat/skills/RangeCircle.h"
#include "game/combat/skills/SkillTargeting.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UtilUnit.h"

namespace
{
constexpr const char* kAttackState = "Attack";
constexpr std::string_view kBurstKey = "Skill_1001";
} // namespace

// Works in two steps because Init is virtual: it runs on the finished object, where an override is
// reached. When Init returns null the new skill is destroyed on the way out.
std::unique_ptr<OldSkillBase_> OldSkillBase_::Instantiate(UnitActor* owner, std::string_view key, int level)
{
	std::unique_ptr<OldSkillBase_> skill = InstantiateInternal(key);
	return skill->Init(owner, key, level) ? std::move(skill) : nullptr;
}

std::unique_ptr<OldSkillBase_> OldSkillBase_::InstantiateInternal(std::string_view key)
{
	if (key == kBurstKey)
		return std::make_unique<OldSkillMachineGun_>();
	return std::make_unique<OldSkillProj>();
}

OldSkillBase_::OldSkillBase_() : m_AttackHashKey(Engine::Animator::StringToHash(kAttackState))
{
}

OldSkillBase_::~OldSkillBase_()
{
	// The charge and the action may still wait; cancelled, they end without touching this.
	UtilTask::Cancel(m_cancellationRange);
	UtilTask::Cancel(m_cancellationAction);
}

// Owner, level and key are stored before the row is looked up, and they stay set when the lookup
// fails. The row pointer is then null, which the public checks and getters below test for.
OldSkillBase_* OldSkillBase_::Init(UnitActor* owner, std::string_view key, int level)
{
	Owner = owner;
	Level = level;
	m_key = key;
	TableSkillLevelData = Korvo::Table::Table::SkillLevel::GetData(key, level);
	if (!TableSkillLevelData)
	{
		Engine::Log::Error("skill '" + m_key + "' has no SkillLevel row of level " + std::to_string(level));
		return nullptr;
	}
	return this;
}

// Cancelling comes first: a charge that is still waiting then leaves at its token check and never
// starts the action.
void OldSkillBase_::Release()
{
	UtilTask::Cancel(m_cancellationRange);
	UtilTask::Cancel(m_cancellationAction);
	ReleaseRange();
}

// Not a pure question: each call searches again and overwrites Target, SpawnPosition and
// Direction, even while the cooldown still runs.
bool OldSkillBase_::CanUse()
{
	UnitActor* owner = Owner.Get();
	if (!owner || !TableSkillLevelData || owner->isIncapacitate)
		return false;
	if (FindTarget())
	{
		// The spawn point must come before the direction, which is worked out from it.
		FindSpawnPosition();
		FindDirection();
		return UtilUnit::IsValid(Target.Get()) && Korvo::Util::IsPassTime(m_startCooldown, Interval());
	}
	if (auto* hero = dynamic_cast<HeroActor*>(owner))
		hero->SetTarget(nullptr);
	return false;
}

// Does not ask again about cooldown or reach, so a call without a preceding CanUse fires with
// whatever aim was stored last.
void OldSkillBase_::Use()
{
	UnitActor* owner = Owner.Get();
	if (!owner || !TableSkillLevelData)
		return;
	if (auto* hero = dynamic_cast<HeroActor*>(owner))
		hero->SetTarget(Target.Get());
	// The cooldown starts here and not at the action, so charging is part of it: with an interval
	// of 3 s and a charge of 1 s, the action comes at 1 s and the next use is due after 3 s, not
	// 4.
	m_startCooldown = static_cast<float>(Engine::Time::GameTime());
	StartRoutine(PresentRangeAsync());
}

// The attack is counted before anything else, so it counts even when the charge is cancelled
// later.
Engine::Routine OldSkillBase_::PresentRangeAsync()
{
	CountAttack();
	UnitActor* owner = Owner.Get();
	if (!owner)
		co_return;
	// An animator without the "Attack" state on layer 0 is left playing what it was.
	if (Engine::Animator* animator = owner->GetAnimator(); animator && animator->HasState(0, m_AttackHashKey))
		animator->Play(m_AttackHashKey);
	if (TableSkillLevelData->HasChargingTime())
	{
		m_range = SkillTargeting::ShowRange(*TableSkillLevelData, GetParent(), SpawnPosition, Direction, m_key);
		const Engine::CancellationToken token = UtilTask::Refresh(m_cancellationRange);
		co_await UtilTask::WaitMilliseconds(ChargingTimeMilliseconds());
		// The token is a local of the routine and can be read even if the skill was destroyed
		// during the wait. Everything after this check uses the skill's members.
		if (token.IsCancellationRequested())
			co_return;
		ReleaseRange();
	}
	// The owner may have died while the skill charged; the action is then dropped.
	if (UtilUnit::IsValid(Owner.Get()))
		StartRoutine(PresentActionAsync());
}

// The update comes first, so that the condition has counted this attack when UseActiveSkill raises
// it.
void OldSkillBase_::CountAttack()
{
	if (UnitActor* owner = Owner.Get())
	{
		owner->UpdateActiveSkillCondition(ActiveCondition::ConditionAtkCount);
		owner->UseActiveSkill(ActiveCondition::ConditionAtkCount, nullptr);
	}
}

bool OldSkillBase_::FindTarget()
{
	UnitActor* owner = Owner.Get();
	return owner && TableSkillLevelData && SkillTargeting::FindTarget(*owner, *TableSkillLevelData, Target);
}

void OldSkillBase_::FindSpawnPosition()
{
	// Without a target a skill at its target keeps the point it had.
	if (const UnitActor* owner = Owner.Get(); owner && TableSkillLevelData)
		SkillTargeting::FindSpawnPosition(*owner, *TableSkillLevelData, Target.Get(), SpawnPosition);
}

void OldSkillBase_::FindDirection()
{
	if (Owner && TableSkillLevelData)
		SkillTargeting::FindDirection(*TableSkillLevelData, Target.Get(), SpawnPosition, Direction);
}

Engine::Transform* OldSkillBase_::GetParent() const
{
	return SkillTargeting::GetParent(Owner.Get(), *TableSkillLevelData);
}

// The marker may have returned to the pool by itself when its fill ended, hence the check. After
// the reset a second call does nothing.
void OldSkillBase_::ReleaseRange()
{
	if (RangeCircle* range = m_range.Get())
		range->Release();
	m_range.Reset();
}

int OldSkillBase_::ChargingTimeMilliseconds() const
{
	return TableSkillLevelData ? UtilTask::Milliseconds(TableSkillLevelData->chargingTime()) : 0;
}

// A row interval of 2 s with an AttackInterval stat of 0.8 gives 1.6 s, so a lower stat fires more
// often. Without an owner the row's plain value is returned.
float OldSkillBase_::Interval() const
{
	if (!TableSkillLevelData)
		return 0.0f;
	const UnitActor* owner = Owner.Get();
	const float interval = TableSkillLevelData->interval();
	return TableSkillLevelData->applyIntervalStats() && owner ? interval * owner->stats[StatsType::AttackInterval]
	                                                          : interval;
}

// Grows past Interval once the skill is ready. Before the first use it is the whole game time, as
// the start is still 0.
float OldSkillBase_::Current() const
{
	return static_cast<float>(Engine::Time::GameTime()) - m_startCooldown;
}

Team OldSkillBase_::RowTeam() const
{
	return SkillTargeting::RowTeam(Owner.Get(), *TableSkillLevelData);
}

Engine::CancellationToken OldSkillBase_::RefreshAction()
{
	return UtilTask::Refresh(m_cancellationAction);
}

// With the owner gone or inactive the routine is dropped, not kept for later.
void OldSkillBase_::StartRoutine(Engine::Routine routine)
{
	UnitActor* owner = Owner.Get();
	if (routine.IsDone() || !owner || !owner->GetGameObject()->IsActiveInHierarchy())
		return;
	owner->StartCoroutine(std::move(routine));
}
