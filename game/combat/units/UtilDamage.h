#pragma once

class UnitActor;

/// The arithmetic of one blow. Every step is worked out in single precision, as the stats are, and
/// turned into whole damage by truncating toward zero (values beyond the int range saturate, and
/// a result that is not a number is 0).
/// Attackers apply the critical and distance bonuses before the blow lands; the victim applies
/// the elite bonus and its damage reduction (UnitActor::TakeDamage).
class UtilDamage
{
public:
	/// Truncated toward zero, saturated at the int range; NaN gives 0.
	static int ToInt(double value);

	/// A critical blow: damage × the attacker's CriticalDamage.
	static int Critical(const UnitActor& attacker, int damage);
	/// The far-target bonus of an attacker with DamageBonusToFarUnit b > 0:
	/// damage × (1 + b × the whole units of `distance`, at most 10). Without the stat, damage.
	static int FarBonus(const UnitActor& attacker, int damage, float distance);
	/// The elite bonus: on an elite victim, from an attacker whose DamageBonusToEliteUnit e
	/// exceeds 0.01, damage × (1 + e); otherwise damage.
	static int EliteBonus(const UnitActor* attacker, const UnitActor& victim, int damage);
	/// What the victim's DamageReduction r leaves of a blow: damage − (r × damage), the reduction
	/// never negative (it cannot add damage) and the result never below 0 (a reduction above 1
	/// must not heal). An execution ignores the reduction.
	static int Reduced(const UnitActor& victim, int damage, bool isExecution);
};
