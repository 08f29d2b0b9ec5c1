#pragma once

#include <array>
#include <string_view>

#include "Korvo/DB/Stats/Stat.h"
#include "Korvo/DB/Stats/StatModifiers.h"
#include "Korvo/DB/Stats/StatsType.h"

/// The 25 stats of a unit, one per StatsType. Reset from the unit's Stats row at every Init, then
/// changed only by adding and removing whole modifier bundles, each removed by the source its
/// modifiers carry.
class Stats
{
public:
	static constexpr int kCount = static_cast<int>(StatsType::Length);

	/// Each kind's base value becomes the value of the bundle's first modifier of that kind,
	/// whatever its type; the bundle's other modifiers are not used. A kind the bundle lacks
	/// keeps its earlier base value. Every modifier is dropped first, so after Init each value is
	/// its base value.
	void Init(const StatModifiers& modifiers);
	/// Adds every modifier of the bundle to the stat of its kind, in the bundle's order.
	void Add(const StatModifiers& modifiers);
	/// Removes from all stats every modifier whose source is `source`.
	void RemoveAll(std::string_view source);
	void RemoveAll();

	Stat& operator[](StatsType type) { return m_stats[static_cast<size_t>(type)]; }
	const Stat& operator[](StatsType type) const { return m_stats[static_cast<size_t>(type)]; }

	Stat& Damage() { return (*this)[StatsType::Damage]; }
	Stat& Health() { return (*this)[StatsType::Health]; }
	Stat& AttackRange() { return (*this)[StatsType::AttackRange]; }
	Stat& AttackInterval() { return (*this)[StatsType::AttackInterval]; }
	Stat& CriticalProb() { return (*this)[StatsType::CriticalProb]; }
	Stat& ExecuteProb() { return (*this)[StatsType::ExecuteProb]; }
	Stat& DamageReduction() { return (*this)[StatsType::DamageReduction]; }
	Stat& MoveSpeed() { return (*this)[StatsType::MoveSpeed]; }
	Stat& ProjCount() { return (*this)[StatsType::ProjCount]; }
	Stat& ProjScale() { return (*this)[StatsType::ProjScale]; }
	Stat& Knockback() { return (*this)[StatsType::Knockback]; }
	Stat& Pierce() { return (*this)[StatsType::Pierce]; }
	Stat& Bounce() { return (*this)[StatsType::Bounce]; }
	Stat& ExpBonus() { return (*this)[StatsType::ExpBonus]; }
	Stat& EffectDuration() { return (*this)[StatsType::EffectDuration]; }
	Stat& PickupRange() { return (*this)[StatsType::PickupRange]; }
	Stat& ProjSide() { return (*this)[StatsType::ProjSide]; }
	Stat& ProjBack() { return (*this)[StatsType::ProjBack]; }
	Stat& ProjArc() { return (*this)[StatsType::ProjArc]; }
	Stat& DamageBonusToFarUnit() { return (*this)[StatsType::DamageBonusToFarUnit]; }
	Stat& DamageBonusToEliteUnit() { return (*this)[StatsType::DamageBonusToEliteUnit]; }
	Stat& CriticalDamage() { return (*this)[StatsType::CriticalDamage]; }
	Stat& Rebirth() { return (*this)[StatsType::Rebirth]; }
	Stat& ChanceToDodge() { return (*this)[StatsType::ChanceToDodge]; }
	Stat& HitRecovery() { return (*this)[StatsType::HitRecovery]; }

private:
	std::array<Stat, kCount> m_stats;
};
