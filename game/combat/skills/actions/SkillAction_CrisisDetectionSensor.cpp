/*
 * Turns the owner's missing health into an attack interval modifier, measured once per Execute, so
 * health changes show only at the next one.
 */
#include "game/combat/skills/actions/SkillAction_CrisisDetectionSensor.h"

#include <algorithm>

#include "Korvo/Util/Util.h"
#include "game/combat/units/UnitActor.h"

void SkillAction_CrisisDetectionSensor::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	UnitActor* owner = Owner.Get();
	if (!owner)
		return;
	const int health = Korvo::Util::Percentage(static_cast<float>(owner->CurrentHp()),
	                                           static_cast<float>(static_cast<int>(owner->stats.Health())));
	// At 40 % health and a row value of 0.01 the cut is 0.01 × 60 = 0.6; health above 100 % gives
	// 0, not a negative cut.
	const float cut = std::clamp(TableSkillLevelData->value() * static_cast<float>(100 - health), 0.0f, kMaxCut);
	statsModifiers.Clear();
	statsModifiers.Add(StatsType::AttackInterval, StatModifier(cut, StatModType::Div, TableSkillLevelData->group()),
	                   true);
	// Drops the cut of the previous execution, so that only the latest one counts.
	owner->RemoveStatsModifier(TableSkillLevelData->group());
	owner->AddStatsModifier(statsModifiers);
}

void SkillAction_CrisisDetectionSensor::Release()
{
	SkillBase::Release();
	if (UnitActor* owner = Owner.Get())
		owner->RemoveStatsModifier(TableSkillLevelData->group());
}
