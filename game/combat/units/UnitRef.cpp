#include "game/combat/units/UnitRef.h"

#include "game/combat/units/UnitActor.h"

UnitRef::UnitRef(UnitActor* unit) : m_unit(unit), m_life(unit ? unit->GetInitialID() : 0)
{
}

UnitActor* UnitRef::Get() const
{
	UnitActor* unit = m_unit.Get();
	return unit && unit->GetInitialID() == m_life ? unit : nullptr;
}
