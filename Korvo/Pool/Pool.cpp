#include "Korvo/Pool/Pool.h"

#include "Korvo/Util/Util.h"
#include "engine/TypeRegistry.h"

namespace Korvo
{

using Engine::GameObject;

void Pool::Initialize()
{
	for (size_t i = 0; i < SpawnList.size(); ++i)
	{
		const std::string& name = SpawnList[i].Name();
		if (m_spawnDic.count(name))
			continue;
		SpawnList[i].Initialize(GetTransform());
		m_spawnDic.emplace(name, i);
	}
}

Spawner* Pool::Lookup(std::string_view name)
{
	const auto found = m_spawnDic.find(name);
	return found == m_spawnDic.end() ? nullptr : &SpawnList[found->second];
}

const Spawner* Pool::Lookup(std::string_view name) const
{
	const auto found = m_spawnDic.find(name);
	return found == m_spawnDic.end() ? nullptr : &SpawnList[found->second];
}

void Pool::Despawn(GameObject* object)
{
	if (!object || object->IsDestroying())
		return;
	if (Spawner* spawner = Lookup(object->GetName()))
		spawner->Despawn(object);
}

void Pool::Despawn(GameObject* object, float duration)
{
	if (!object)
		return;
	const Spawner* spawner = Lookup(object->GetName());
	const uint64_t use = spawner ? spawner->SpawnCount(object) : 0;
	Engine::Ref<Pool> self(this);
	Engine::Ref<GameObject> target(object);
	Util::WaitSecond(
	    [self, target, use]
	    {
		    if (!self || !target)
			    return;
		    // A clone returned and handed out again within one frame is a later use, not this
		    // return's to end.
		    const Spawner* owner = self->Lookup(target->GetName());
		    if (owner && owner->SpawnCount(target.Get()) != use)
			    return;
		    self->Despawn(target.Get());
	    },
	    duration, object);
}

void Pool::DespawnAll()
{
	for (const auto& [name, index] : m_spawnDic)
		SpawnList[index].DespawnAll();
}

void Pool::DespawnAll(std::string_view name)
{
	for (const auto& [registered, index] : m_spawnDic)
		SpawnList[index].DespawnAll(name);
}

bool Pool::IsSpawned(const GameObject* object) const
{
	if (!object)
		return false;
	const Spawner* spawner = Lookup(object->GetName());
	return spawner && spawner->IsSpawned(object);
}

bool Pool::IsSpawned(std::string_view name) const
{
	const Spawner* spawner = Lookup(name);
	return spawner && spawner->IsSpawned(name);
}

bool Pool::IsContains(std::string_view name) const
{
	return m_spawnDic.count(name) != 0;
}

void Pool::RegisterType()
{
	Spawner::RegisterType();
	Engine::TypeRegistry::Instance().Register<Pool>().Field("Name", &Pool::Name).Field("SpawnList", &Pool::SpawnList);
}

} // namespace Korvo
