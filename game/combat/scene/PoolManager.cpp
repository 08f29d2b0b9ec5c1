/*
 * Builds the pools at set-up by cloning each template and keeping the clone's Pool component in a
 * static reference. Initialize reads the template paths from the scene's ResourceManager, so that
 * has to exist first. Release takes back the clones in use but leaves the pools themselves in
 * place.
 */
#include "game/combat/scene/PoolManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "game/combat/scene/ResourceManager.h"

void PoolManager::Initialize()
{
	const ResourceManager* resources = ResourceManager::Instance();
	if (!resources)
	{
		Engine::Log::Error("PoolManager: the scene has no ResourceManager naming the pool templates");
		return;
	}
	// A failure makes only that one pool null; the others are still built.
	s_unit = InitPool("unit", resources->unitPool);
	s_bullet = InitPool("bullet", resources->bulletPool);
	s_ability = InitPool("ability", resources->ability);
	s_ui = InitPool("UI", resources->uiPool);
	s_effect = InitPool("effect", resources->effectPool);
}

PoolManager::Pool* PoolManager::InitPool(const char* kind, const std::string& templatePath)
{
	if (templatePath.empty())
	{
		Engine::Log::Error(std::string("PoolManager: ResourceManager names no template for the ") + kind + " pool");
		return nullptr;
	}
	// Parented to this object, so the pool goes when the manager does.
	Engine::GameObject* clone = Engine::Templates::Instantiate(templatePath, GetTransform());
	if (!clone)
		return nullptr;
	Pool* pool = clone->GetComponent<Pool>();
	if (!pool)
	{
		Engine::Log::Error("pool template '" + templatePath + "' holds no Korvo.Experimentals.Pool");
		return nullptr;
	}
	// Done before the pointer is stored, so the accessors do not hand out a pool that is still to
	// be initialised.
	pool->Initialize();
	return pool;
}

void PoolManager::Release()
{
	for (Pool* pool : {Unit(), Bullet(), Ability(), UI(), Effect()})
		if (pool)
			pool->DespawnAll();
}

void PoolManager::ReleasePool(Pool* pool)
{
	if (pool)
		pool->Release();
}
