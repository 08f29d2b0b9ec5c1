/*
 * Turns stats into whole damage one step at a time; each step takes and returns an int, so a
 * fraction dropped in one is not seen by the next.
 */
#include "game/combat/units/UtilDamage.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "game/combat/common/EnumExtension.h"
#include "game/combat/units/UnitActor.h"

namespace
{
constexpr float kEliteBonusThreshold = 0.01f;
constexpr float kFarBonusMaxUnits = 10.0f;
} // namespace

int UtilDamage::ToInt(double value) { return Engine::Mathf::SaturatingToInt(value); }

int UtilDamage::Critical(const UnitActor& attacker, int damage)
{
	return ToInt(attacker.stats[StatsType::CriticalDamage] * static_cast<float>(damage));
}

int UtilDamage::FarBonus(const UnitActor& attacker, int damage, float distance)
{
	const float bonus = attacker.stats[StatsType::DamageBonusToFarUnit];
	// Written so that NaN also counts as no bonus.
	if (!(bonus > 0.0f))
		return damage;
	// Clamping would let NaN through, so it is caught first. With bonus 0.5, distance 3.7 and
	// damage 100: 3 units, factor 2.5, result 250.
	const float units = std::isnan(distance) ? 0.0f : std::clamp(std::floor(distance), 0.0f, kFarBonusMaxUnits);
	return ToInt((bonus * units + 1.0f) * static_cast<float>(damage));
}

int UtilDamage::EliteBonus(const UnitActor* attacker, const UnitActor& victim, int damage)
{
	const Korvo::Table::TableUnitData* row = victim.GetTableUnitData();
	if (!attacker || !row || !EnumExtension::IsElite(row->type()))
		return damage;
	const float bonus = attacker->stats[StatsType::DamageBonusToEliteUnit];
	if (!(bonus > kEliteBonusThreshold))
		return damage;
	return ToInt(static_cast<float>(damage) * (1.0f + bonus));
}

int UtilDamage::Reduced(const UnitActor& victim, int damage, bool isExecution)
{
	if (isExecution)
		return std::max(0, damage);
	const int reduction = ToInt(victim.stats[StatsType::DamageReduction] * static_cast<float>(damage));
	// A reduction stat of 1.5 on 100 damage gives 150, and the outer max stops at 0.
	return std::max(0, damage - std::max(0, reduction));
}
