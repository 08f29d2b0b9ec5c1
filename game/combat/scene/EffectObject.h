#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

/// A pooled effect that goes back to the Effect pool by itself after its lifetime.
class EffectObject : public Engine::Component
{
public:
	/// Seconds of game time before the effect returns to its pool; set in the template.
	float lifeTime = 1.0f;

	/// Starts the countdown of this use; a countdown still running from an earlier Init is dropped.
	void Init();

	static void RegisterType();

protected:
	bool WantsUpdates() const override { return false; }

private:
	Engine::Routine ReturnAfterLifeTime();

	Engine::RoutineHandle m_lifeTime;
};
