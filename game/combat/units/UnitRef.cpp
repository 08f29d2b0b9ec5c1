/*
 * Pairs a weak handle with a life number, so an object set up for a new life no longer matches.
 */
#include "game/combat/units/UnitRef.h"

#include "game/combat/units/UnitActor.h"

UnitRef::UnitRef(UnitActor* unit) : m_unit(unit), m_named(unit), m_life(unit ? unit->GetInitialID() : 0)
{
}

bool UnitRef::IsLifeOf(const UnitActor* unit) const
{
	// m_named is only compared, never dereferenced.
	return unit && unit == m_named && unit->GetInitialID() == m_life;
}

UnitActor* UnitRef::Get() const
{
	UnitActor* unit = m_unit.Get();
	return unit && unit->GetInitialID() == m_life ? unit : nullptr;
}
