/*
 * Counts the owner's kills between two hits and keeps one Mul modifier on its damage in step with
 * that count. Execute hooks both events: OnKill raises the streak, OnHit ends it.
 */
#include "game/combat/skills/actions/SkillAction_HunterGloves.h"

#include <algorithm>

#include "game/combat/units/UnitActor.h"

void SkillAction_HunterGloves::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	HookOwner(&UnitActor::onKill, [this](UnitActor* killed) { OnKill(killed); });
	HookOwner(&UnitActor::onHit, [this](UnitActor* source) { OnHit(source); });
}

void SkillAction_HunterGloves::OnKill(UnitActor* /*killedUnit*/)
{
	UnitActor* owner = Owner.Get();
	if (!owner)
		return;
	++accKill;
	m_mods.Clear();
	// At a row value of 0.05, four kills give 0.2, and from the twentieth on it stays at 1.
	m_mods.Add(StatsType::Damage,
	           StatModifier(std::min(TableSkillLevelData->value() * static_cast<float>(accKill), 1.0f),
	                        StatModType::Mul, k_ModName),
	           true);
	owner->RemoveStatsModifier(k_ModName);
	owner->AddStatsModifier(m_mods);
}

void SkillAction_HunterGloves::OnHit(UnitActor* /*source*/)
{
	accKill = 0;
	if (UnitActor* owner = Owner.Get())
		owner->RemoveStatsModifier(k_ModName);
}

void SkillAction_HunterGloves::Release()
{
	// Ends the streak as a hit would, clearing both the count and the modifier.
	SkillBase::Release();
	OnHit(nullptr);
}
