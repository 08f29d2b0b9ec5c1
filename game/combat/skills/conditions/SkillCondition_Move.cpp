/*
 * Adds to the condition's own counter what the owner has walked since the previous update.
 */
#include "game/combat/skills/conditions/SkillCondition_Move.h"

#include "game/combat/units/UnitActor.h"

void SkillCondition_Move::Update()
{
	const UnitActor* owner = Owner.Get();
	if (!owner)
		return;
	m_distance += owner->distanceTraveled - m_prevAccumulation;
	// Moved on after the sum, or the same steps would count again: at 12 travelled with 9 seen, 3
	// are added.
	m_prevAccumulation = owner->distanceTraveled;
}
