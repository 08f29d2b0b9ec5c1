#pragma once

/// What one blow was, as flags: plain damage is 0, a critical hit sets CriticalDamage, an
/// execution sets Execution (a critical execution sets both).
enum class DamageBit
{
	Damage = 0,
	CriticalDamage = 1,
	Execution = 2,
};

constexpr DamageBit operator|(DamageBit a, DamageBit b)
{
	return static_cast<DamageBit>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasDamageBit(DamageBit bits, DamageBit bit)
{
	return (static_cast<int>(bits) & static_cast<int>(bit)) != 0;
}
