/*
 * Hands lasting skill objects back to the ability pool, at once or after a wait that each new
 * start replaces.
 */
#include "game/combat/skills/SkillObject.h"

#include <cmath>

#include "engine/GameObject.h"
#include "game/combat/scene/PoolManager.h"

void SkillObject::Init(UnitActor* owner, float /*duration*/)
{
	Owner = owner;
}

void SkillObject::ReturnToPool()
{
	if (PoolManager::Pool* pool = PoolManager::Ability())
		pool->Despawn(this);
	else
		GetGameObject()->SetActive(false);
}

void SkillObject::StartEndRoutine(float duration)
{
	StopCoroutine(m_end);
	m_end = StartCoroutine(EndAfter(duration));
}

Engine::Routine SkillObject::EndAfter(float duration)
{
	if (!std::isfinite(duration))
		co_return;
	co_await Engine::WaitSeconds(duration);
	// Forgotten before the return, so a later start does not try to stop this finished wait.
	m_end = {};
	ReturnToPool();
}
