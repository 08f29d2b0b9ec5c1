/*
 * Runs the timed return of a pooled effect: Init restarts a coroutine that waits out lifeTime and
 * then despawns the object into the Effect pool.
 */
#include "game/combat/scene/EffectObject.h"

#include "engine/TypeRegistry.h"
#include "game/combat/scene/PoolManager.h"

void EffectObject::Init()
{
	// A countdown left from an earlier use would otherwise end this one early.
	StopCoroutine(m_lifeTime);
	m_lifeTime = StartCoroutine(ReturnAfterLifeTime());
}

Engine::Routine EffectObject::ReturnAfterLifeTime()
{
	co_await Engine::WaitSeconds(lifeTime);
	if (PoolManager::Pool* pool = PoolManager::Effect())
		pool->Despawn(this);
}

void EffectObject::RegisterType()
{
	Engine::TypeRegistry::Instance().Register<EffectObject>().Field("lifeTime", &EffectObject::lifeTime);
}
