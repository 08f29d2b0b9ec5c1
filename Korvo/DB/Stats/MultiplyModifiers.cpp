/*
 * Builds a bundle of two multipliers, which Stat applies as 1 + value: a damageMultiply of 0.5
 * turns 100 into 150.
 */
#include "Korvo/DB/Stats/MultiplyModifiers.h"

namespace Korvo::Table
{

StatModifiers MultiplyModifiers(const std::string& source, float damageMultiply, float healthMultiply)
{
	StatModifiers modifiers;
	modifiers.Add(StatsType::Damage, StatModifier(damageMultiply, StatModType::Mul, source), true);
	modifiers.Add(StatsType::Health, StatModifier(healthMultiply, StatModType::Mul, source), true);
	return modifiers;
}

} // namespace Korvo::Table
