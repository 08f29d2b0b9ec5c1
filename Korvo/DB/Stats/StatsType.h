#pragma once

/// The stat kinds; the number is the kind's index in a unit's stat set.
enum class StatsType
{
	Damage = 0,
	Health = 1,
	AttackRange = 2,
	AttackInterval = 3,
	CriticalProb = 4,
	ExecuteProb = 5,
	DamageReduction = 6,
	MoveSpeed = 7,
	ProjCount = 8,
	ProjScale = 9,
	Knockback = 10,
	Pierce = 11,
	Bounce = 12,
	ExpBonus = 13,
	EffectDuration = 14,
	PickupRange = 15,
	ProjSide = 16,
	ProjBack = 17,
	ProjArc = 18,
	DamageBonusToFarUnit = 19,
	DamageBonusToEliteUnit = 20,
	CriticalDamage = 21,
	Rebirth = 22,
	ChanceToDodge = 23,
	HitRecovery = 24,
	/// The number of kinds; no stat.
	Length = 25,
};
