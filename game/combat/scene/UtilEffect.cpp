/*
 * Takes an effect from the Effect pool, places it and starts its countdown. The Spawn overloads
 * share Take, which turns a missing pool, a failed spawn or a missing component into null, so
 * callers must expect null.
 */
#include "game/combat/scene/UtilEffect.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "game/combat/scene/EffectObject.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/PoolManager.h"

EffectObject* UtilEffect::Take(std::string_view name, Engine::Transform* parent)
{
	PoolManager::Pool* pool = PoolManager::Effect();
	if (!pool)
		return nullptr;
	// An exception from the pool is logged and ends here, so the caller's frame goes on.
	try
	{
		EffectObject* effect = pool->Spawn<EffectObject>(name, parent);
		if (!effect)
			Engine::Log::Error("effect '" + std::string(name) + "' has no EffectObject");
		return effect;
	}
	catch (const std::exception& error)
	{
		Engine::Log::Error(std::string("effect '") + std::string(name) + "': " + error.what());
		return nullptr;
	}
}

EffectObject* UtilEffect::Spawn(std::string_view name, Engine::Vector3 worldPosition)
{
	return Spawn(name, worldPosition, Engine::Quaternion::Identity());
}

EffectObject* UtilEffect::Spawn(std::string_view name, Engine::Vector3 worldPosition, Engine::Quaternion rotation)
{
	EffectObject* effect = Take(name, GameHierachy::Effect());
	if (!effect)
		return nullptr;
	// The transform is set on each spawn, since a reused clone may still stand where its last use
	// left it.
	effect->GetTransform()->SetPosition(worldPosition);
	effect->GetTransform()->SetRotation(rotation);
	// This starts the timed return; without it the effect would stay out until something else
	// despawned it.
	effect->Init();
	return effect;
}

EffectObject* UtilEffect::Spawn(std::string_view name, Engine::Transform* parent, Engine::Vector3 worldPosition)
{
	EffectObject* effect = Take(name, parent);
	if (!effect)
		return nullptr;
	effect->GetTransform()->SetPosition(worldPosition);
	effect->Init();
	return effect;
}
