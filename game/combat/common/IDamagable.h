#pragma once

class UnitActor;

/// Something a blow can land on.
class IDamagable
{
public:
	virtual ~IDamagable() = default;
	/// A blow of `damage` from `source` (null for no one); an execution ignores damage reduction, a
	/// siblicide kill counts for the victim's enemies rather than for the source's team.
	virtual void TakeDamage(UnitActor* source, int damage, bool isCritical, bool isExecution, bool isSiblicide) = 0;
};
