#include "Korvo/Pool/Experimentals/Pool.h"

#include "Korvo/Util/Util.h"
#include "engine/TypeRegistry.h"

namespace Korvo::Experimentals
{

using Engine::GameObject;

void Pool::Initialize()
{
	for (size_t i = 0; i < spawners.size(); ++i)
	{
		const std::string& name = spawners[i].Name();
		if (m_spawnDic.count(name))
			continue;
		spawners[i].Initialize(GetTransform());
		m_spawnDic.emplace(name, i);
	}
}

Spawner* Pool::Lookup(std::string_view name)
{
	const auto found = m_spawnDic.find(name);
	return found == m_spawnDic.end() ? nullptr : &spawners[found->second];
}

const Spawner* Pool::GetSpawner(std::string_view name) const
{
	const auto found = m_spawnDic.find(name);
	return found == m_spawnDic.end() ? nullptr : &spawners[found->second];
}

Spawner& Pool::Find(std::string_view name)
{
	if (name.empty())
		throw UnsignedPoolException();
	Spawner* spawner = Lookup(name);
	if (!spawner)
		throw NotFoundPoolException(std::string(name));
	return *spawner;
}

void Pool::Despawn(GameObject* object)
{
	if (!object || object->IsDestroying())
		return;
	Spawner* spawner = Lookup(object->GetName());
	if (!spawner)
		throw NotFoundPoolException(object->GetName());
	spawner->Despawn(object);
}

void Pool::Despawn(GameObject* object, float duration)
{
	if (!object)
		return;
	const Spawner* spawner = GetSpawner(object->GetName());
	const uint64_t use = spawner ? spawner->SpawnCount(object) : 0;
	Engine::Ref<Pool> self(this);
	Engine::Ref<GameObject> target(object);
	Util::WaitSecond(
	    [self, target, use]
	    {
		    if (!self || !target)
			    return;
		    // The clone may have been returned and handed out again within one frame, which the
		    // bound-object test cannot see; that later use is not this return's to end.
		    const Spawner* owner = self->GetSpawner(target->GetName());
		    if (owner && owner->SpawnCount(target.Get()) != use)
			    return;
		    self->Despawn(target.Get());
	    },
	    duration, object);
}

void Pool::DespawnAll()
{
	for (const auto& [name, index] : m_spawnDic)
		spawners[index].DespawnAll();
}

void Pool::DespawnAll(std::string_view name)
{
	for (const auto& [registered, index] : m_spawnDic)
		spawners[index].DespawnAll(name);
}

bool Pool::IsSpawned(const GameObject* object) const
{
	if (!object)
		return false;
	const Spawner* spawner = GetSpawner(object->GetName());
	return spawner && spawner->IsSpawned(object);
}

bool Pool::IsSpawned(std::string_view name) const
{
	const Spawner* spawner = GetSpawner(name);
	return spawner && spawner->IsSpawned(name);
}

bool Pool::IsContains(std::string_view name) const
{
	return m_spawnDic.count(name) != 0;
}

void Pool::RegisterType()
{
	auto& registry = Engine::TypeRegistry::Instance();
	registry.Register<Spawner>().Field("component", &Spawner::component).Field("preload", &Spawner::preload);
	registry.Register<Pool>().Field("folder", &Pool::folder).Field("spawners", &Pool::spawners);
}

} // namespace Korvo::Experimentals
