/*
 * Listens to the owner's criticals from Execute on and keeps one Mul modifier on its critical
 * damage, rebuilt from the running count at each critical.
 */
#include "game/combat/skills/actions/SkillAction_CombatManual.h"

#include <algorithm>

#include "game/combat/units/UnitActor.h"

void SkillAction_CombatManual::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	HookOwner(&UnitActor::onCritical, [this](UnitActor* hit) { OnCritical(hit); });
}

void SkillAction_CombatManual::OnCritical(UnitActor* /*hitUnit*/)
{
	UnitActor* owner = Owner.Get();
	if (!owner)
		return;
	// With a row value of 0.15, the third critical gives 0.45 and the seventh, at 1.05, is held at
	// 1.
	++criticalCount;
	m_mods.Clear();
	m_mods.Add(StatsType::CriticalDamage,
	           StatModifier(std::min(TableSkillLevelData->value() * static_cast<float>(criticalCount), 1.0f),
	                        StatModType::Mul, k_ModName),
	           true);
	// The modifier carries the whole streak, so the previous one must go first or the totals would
	// pile up.
	owner->RemoveStatsModifier(k_ModName);
	owner->AddStatsModifier(m_mods);
}

void SkillAction_CombatManual::Release()
{
	SkillBase::Release();
	// The streak was the skill's: it goes with it.
	if (UnitActor* owner = Owner.Get())
		owner->RemoveStatsModifier(k_ModName);
}
