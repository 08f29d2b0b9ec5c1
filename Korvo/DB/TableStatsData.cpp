/*
 * Turns the columns of a stat row into one bundle of modifiers. Each call below pairs one column
 * with a stat and a way of applying it, and the order of the calls matters where a stat has two
 * columns.
 */
#include "Korvo/DB/TableStatsData.h"

namespace Korvo::Table
{

void TableStatsData::Initialize()
{
	StatModifiers modifiers;
	// Values are passed on whatever they are, so a column holding zero also goes to Add.
	const auto add = [&](float value, StatModType type, StatsType stat)
	{ modifiers.Add(stat, StatModifier(value, type, Key()), true); };
	// Damage and Health get the flat Add before the rate Mul; swapping them would put the rate
	// where a unit looks for its base value.
	add(static_cast<float>(damageFlat()), StatModType::Add, StatsType::Damage);
	add(damageRate(), StatModType::Mul, StatsType::Damage);
	add(static_cast<float>(healthFlat()), StatModType::Add, StatsType::Health);
	add(healthRate(), StatModType::Mul, StatsType::Health);
	add(attackRange(), StatModType::Mul, StatsType::AttackRange);
	add(attackInterval(), StatModType::Div, StatsType::AttackInterval);
	add(criticalProb(), StatModType::Add, StatsType::CriticalProb);
	add(executeProb(), StatModType::Add, StatsType::ExecuteProb);
	add(damageReduction(), StatModType::Add, StatsType::DamageReduction);
	// MoveSpeed takes both a factor and a divisor, with the factor first.
	add(moveSpeed(), StatModType::Mul, StatsType::MoveSpeed);
	add(moveSpeedDiv(), StatModType::Div, StatsType::MoveSpeed);
	add(static_cast<float>(projCount()), StatModType::Add, StatsType::ProjCount);
	add(projScale(), StatModType::Mul, StatsType::ProjScale);
	add(knockback(), StatModType::Add, StatsType::Knockback);
	add(static_cast<float>(pierceCount()), StatModType::Add, StatsType::Pierce);
	add(static_cast<float>(bounceCount()), StatModType::Add, StatsType::Bounce);
	add(expBonus(), StatModType::Mul, StatsType::ExpBonus);
	add(effectDuration(), StatModType::Mul, StatsType::EffectDuration);
	add(pickupRange(), StatModType::Mul, StatsType::PickupRange);
	add(static_cast<float>(addProjSide()), StatModType::Add, StatsType::ProjSide);
	add(static_cast<float>(addProjBack()), StatModType::Add, StatsType::ProjBack);
	add(static_cast<float>(addProjArc()), StatModType::Add, StatsType::ProjArc);
	add(damageBonusToFarUnit(), StatModType::Add, StatsType::DamageBonusToFarUnit);
	add(damageBonusToEliteUnit(), StatModType::Add, StatsType::DamageBonusToEliteUnit);
	add(criticalDamage(), StatModType::Add, StatsType::CriticalDamage);
	add(static_cast<float>(rebirth()), StatModType::Add, StatsType::Rebirth);
	add(chanceToDodge(), StatModType::Add, StatsType::ChanceToDodge);
	add(hitRecovery(), StatModType::Add, StatsType::HitRecovery);
	// The bundle is built aside and then assigned, so a second Initialize replaces the modifiers
	// instead of adding them twice.
	m_modifiers = std::move(modifiers);
}

} // namespace Korvo::Table
