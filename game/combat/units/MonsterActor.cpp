/*
 * Runs an enemy from spawn to final death, with its behaviour in one coroutine per state. Init
 * scales the stats and picks the target, and WakeUp enters Move. The Move loop chases until the
 * target is in range and hands over to Attack, which hands back once the target is out of range.
 * Hit and Dead let UnitActor do its part first, then add effects, the group's waking and the loot.
 */
#include "game/combat/units/MonsterActor.h"

#include <cmath>
#include <string>

#include "Korvo/DB/Table.h"
#include "Korvo/Util/Util.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/combat/common/Constants.h"
#include "game/combat/common/IRunBridge.h"
#include "game/combat/items/UtilItem.h"
#include "game/combat/scene/UtilEffect.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UtilUnit.h"

using Korvo::Table::Table;

namespace
{
constexpr const char* kHitEffect = "Effect_Hit";
constexpr const char* kDeathEffect = "Effect_Death";
constexpr const char* kDeadState = "Dead";
} // namespace

std::string MonsterActor::EnemyLevelKey(int level)
{
	return "ENLV_" + std::to_string(level);
}

float MonsterActor::DeathEffectAngle(Engine::Vector3 monster, const UnitActor* killer)
{
	// The angle is measured from straight up: a monster right above its killer gives 90 - 90 = 0,
	// one directly to the right gives 0 - 90 = -90.
	if (!killer)
		return 0.0f;
	const Engine::Vector3 from = killer->GetPosition();
	return std::atan2(monster.y - from.y, monster.x - from.x) * Engine::Mathf::Rad2Deg - 90.0f;
}

void MonsterActor::Init(std::string_view key, int level, Team team)
{
	UnitActor::Init(key, level, team);
	if (const Korvo::Table::TableRoomData* room = IRunBridge::Current().CurrentRoom())
		AddBundle(room->Modifiers());
	// A level the table lacks is logged by the lookup; the monster then fights unscaled.
	if (const auto* enemyLevel = Table::EnemyLevel::GetData(EnemyLevelKey(level)))
		AddBundle(enemyLevel->Modifiers());
	// Looked up only here; while the target is null, both state loops just wait a frame and look
	// again.
	UnitManager* units = UnitManager::Instance();
	LockOnTarget = units ? units->FindUnitWith(Constants::player) : nullptr;
}

void MonsterActor::AddBundle(const StatModifiers* bundle)
{
	if (bundle)
		AddStatsModifier(*bundle);
}

void MonsterActor::WakeUp()
{
	// A monster killed in its sleep (a blow wakes the group after the death) stays dead.
	if (isSleep && IsAlive())
		SetState(UnitState::Move);
	// Cleared for a dead monster too, so a later call finds it awake and does not start the chase.
	isSleep = false;
}

void MonsterActor::Hit(UnitActor* source, int damage, bool isSiblicide, DamageBit damageBit)
{
	UnitActor::Hit(source, damage, isSiblicide, damageBit);
	// Comes after the base hit even if that killed the monster, so a fatal blow still wakes the
	// group.
	if (UnitManager* units = UnitManager::Instance())
		units->WakeUp(this);
	UtilEffect::Spawn(kHitEffect, GetPosition());
	const Engine::Vector3 from =
	    source ? Korvo::Util::Direction(source->GetPosition(), GetPosition()) : Engine::Vector3::Zero();
	IRunBridge::Current().SpawnDamageText(this, damage, from, damageBit);
}

void MonsterActor::Dead(UnitActor* source, bool isSiblicide)
{
	// Read before the base call, since afterwards a fresh death and a repeated one look the same.
	const bool diedBefore = IsDead();
	UnitActor::Dead(source, isSiblicide);
	// A second death changes nothing, and a monster that revives neither falls nor drops its
	// loot: both come with its final death.
	if (diedBefore || !IsDead())
		return;
	const Engine::Vector3 at = GetPosition();
	UtilEffect::Spawn(kDeathEffect, at, Engine::Quaternion::Euler(0.0f, 0.0f, DeathEffectAngle(at, source)));
	if (const Korvo::Table::TableUnitData* row = GetTableUnitData(); row && !row->loot().empty())
		UtilItem::Spawn(row->loot(), at);
	SetState(UnitState::Dead, source);
}

bool MonsterActor::InRange(const UnitActor& target) const
{
	// The edge counts as in range: with an AttackRange of 2, a target at exactly 2 is attacked.
	return Engine::Vector3::Distance(GetPosition(), target.GetPosition()) <= stats[StatsType::AttackRange];
}

std::shared_ptr<IActiveSkill> MonsterActor::NextAttackSkill() const
{
	return FindBaseSkill();
}

Engine::Routine MonsterActor::OnMoveState()
{
	// Puts a frame between entering the state and leaving it, so Move and Attack cannot hand over
	// to each other endlessly within one frame.
	co_await Engine::WaitFrame();
	while (true)
	{
		UnitActor* target = LockOnTarget.Get();
		if (target && IsAlive())
		{
			if (!InRange(*target))
			{
				// Undoes the 0 set on the last handover to Attack.
				SetAnimatorSpeed(1.0f);
				if (Engine::NavMeshAgent* agent = GetNavMeshAgent(); agent && agent->IsEnabled())
					SetDestination(target->GetPosition());
			}
			else
			{
				SetAnimatorSpeed(0.0f);
				Stop(true);
				FaceTowards(target->GetPosition());
				SetState(UnitState::Attack);
				co_return;
			}
		}
		co_await Engine::WaitFrame();
	}
}

Engine::Routine MonsterActor::OnAttackState()
{
	co_await Engine::WaitFrame();
	while (true)
	{
		UnitActor* target = LockOnTarget.Get();
		if (!target)
		{
			// Needed because continue skips the wait at the loop's end; without it the loop would
			// spin and never yield.
			co_await Engine::WaitFrame();
			continue;
		}
		if (!InRange(*target))
		{
			SetState(UnitState::Move);
			co_return;
		}
		if (FacesTargetToAttack())
			FaceTowards(target->GetPosition());
		const std::shared_ptr<IActiveSkill> skill = NextAttackSkill();
		if (!skill)
			co_return;
		if (skill->IsOk(ActiveCondition::ConditionAttackAnim))
		{
			skill->Use(target);
			const float interval = skill->Interval();
			// Range is not checked during this wait: with an interval of 2, a target that leaves
			// at once is chased about two seconds later.
			co_await Engine::WaitSeconds(interval);
		}
		co_await Engine::WaitFrame();
	}
}

Engine::Routine MonsterActor::OnDeadState()
{
	SetAnimatorSpeed(0.0f);
	if (Engine::Animator* animator = GetAnimator())
		animator->Play(kDeadState);
	co_return;
}

Engine::Routine MonsterActor::OnDeadState(UnitRef /*attacker*/)
{
	return OnDeadState();
}
