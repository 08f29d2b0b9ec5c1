/*
 * Clones pool templates, prepares them under this manager and files them in PoolDic, where UIPool
 * finds them. Until Initialize has run, UIPool returns null.
 */
#include "Korvo/Template/Demo/ExamplePoolManager.h"

#include "Korvo/Template/Demo/ExampleEventName.h"
#include "Korvo/Util/TransformExtensions.h"
#include "Korvo/Util/Util.h"
#include "engine/Log.h"

namespace Korvo::Demo
{

void ExamplePoolManager::Initialize()
{
	InitializePool(ExamplePoolName::UI);
}

void ExamplePoolManager::InitializePool(const std::string& name)
{
	Pool* pool = Util::LoadInstantiate<Pool>(kPoolFolder + name);
	if (!pool)
	{
		Engine::Log::Error("demo pool '" + name + "' has no template at " + kPoolFolder + name);
		return;
	}
	pool->GetGameObject()->SetActive(true);
	TransformExtensions::IdentityLocal(pool->GetTransform(), GetTransform());
	pool->Initialize();
	// The key is the clone's own Name, not the argument, and a second pool with the same Name
	// replaces the first entry.
	PoolDic[pool->Name] = pool;
}

Pool* ExamplePoolManager::UIPool()
{
	const auto& pools = Instance()->PoolDic;
	const auto found = pools.find(ExamplePoolName::UI);
	return found == pools.end() ? nullptr : found->second.Get();
}

} // namespace Korvo::Demo
