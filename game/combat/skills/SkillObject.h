#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/combat/units/UnitRef.h"

class UnitActor;

/// The base of the lasting objects skills place in the world (the slowing dome, the orbiting
/// shield): pooled in the ability pool, owned by the unit whose skill placed them.
class SkillObject : public Engine::Component
{
public:
	UnitRef Owner;

	/// Sets the owner only; the subclasses' own set-ups take the rest.
	virtual void Init(UnitActor* owner, float duration);
	/// Back to the ability pool now.
	void ReturnToPool();

protected:
	/// Returns the object to its pool after `duration` seconds of game time (a duration beyond
	/// any clock never ends it); being returned earlier ends the wait.
	void StartEndRoutine(float duration);

private:
	Engine::Routine EndAfter(float duration);

	Engine::RoutineHandle m_end;
};
