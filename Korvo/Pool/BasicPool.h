// Korvo/Pool: name-keyed object pools; `Experimentals/` holds the pool the game spawns through.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Korvo/Util/Util.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Korvo
{

/// What the framework's two name-keyed pools share: spawners registered by template name, spawn and return
/// through them, timed returns and the queries. `TPool` holds the spawner list (`Spawners()`, both constness) and
/// decides what an unknown name does (`SpawnerToSpawn` for a spawn, `ReturnUnknown` for a return): the game's pool
/// throws, the demo's fails quietly. Main thread only.
template <class TPool, class TSpawner> class BasicPool : public Engine::Component
{
public:
	/// Registers the spawners by name in list order and preloads them; a later spawner of a name already
	/// registered is skipped altogether. A second call does nothing.
	void Initialize()
	{
		std::vector<TSpawner>& spawners = Self().Spawners();
		for (size_t i = 0; i < spawners.size(); ++i)
		{
			const std::string& name = spawners[i].Name();
			if (m_spawnDic.count(name))
				continue;
			spawners[i].Initialize(GetTransform());
			m_spawnDic.emplace(name, i);
		}
	}

	template <typename T> T* Spawn(std::string_view name)
	{
		TSpawner* spawner = Self().SpawnerToSpawn(name);
		return spawner ? spawner->template Spawn<T>() : nullptr;
	}
	template <typename T> T* Spawn(std::string_view name, Engine::Transform* parent)
	{
		return Spawn<T>(name, parent, Engine::Vector3::Zero());
	}
	template <typename T> T* Spawn(std::string_view name, Engine::Transform* parent, Engine::Vector3 position)
	{
		TSpawner* spawner = Self().SpawnerToSpawn(name);
		return spawner ? spawner->template Spawn<T>(parent, position) : nullptr;
	}

	/// Parks the object now with the spawner of its name; a null or destroyed object is ignored.
	void Despawn(Engine::GameObject* object)
	{
		if (!object || object->IsDestroying())
			return;
		if (TSpawner* spawner = Lookup(object->GetName()))
			spawner->Despawn(object);
		else
			Self().ReturnUnknown(object);
	}
	void Despawn(Engine::Component* handed) { Despawn(handed ? handed->GetGameObject() : nullptr); }
	/// Parks it after `duration` seconds of game time, unless it is inactive or gone by then, or has been returned
	/// and handed out again meanwhile.
	void Despawn(Engine::GameObject* object, float duration)
	{
		if (!object)
			return;
		const TSpawner* spawner = Lookup(object->GetName());
		const uint64_t use = spawner ? spawner->SpawnCount(object) : 0;
		Engine::Ref<TPool> self(&Self());
		Engine::Ref<Engine::GameObject> target(object);
		Util::WaitSecond(
		    [self, target, use]
		    {
			    if (!self || !target)
				    return;
			    // The clone may have been returned and handed out again within one frame, which the
			    // bound-object test cannot see; that later use is not this return's to end.
			    const TSpawner* owner = self->Lookup(target->GetName());
			    if (owner && owner->SpawnCount(target.Get()) != use)
				    return;
			    self->Despawn(target.Get());
		    },
		    duration, object);
	}
	void Despawn(Engine::Component* handed, float duration)
	{
		Despawn(handed ? handed->GetGameObject() : nullptr, duration);
	}
	void DespawnAll()
	{
		for (const auto& [name, index] : m_spawnDic)
			Self().Spawners()[index].DespawnAll();
	}
	void DespawnAll(std::string_view name)
	{
		for (const auto& [registered, index] : m_spawnDic)
			Self().Spawners()[index].DespawnAll(name);
	}

	/// False when no spawner bears the object's name.
	bool IsSpawned(const Engine::GameObject* object) const
	{
		const TSpawner* spawner = object ? Lookup(object->GetName()) : nullptr;
		return spawner && spawner->IsSpawned(object);
	}
	bool IsSpawned(const Engine::Component* handed) const { return handed && IsSpawned(handed->GetGameObject()); }
	bool IsSpawned(std::string_view name) const
	{
		const TSpawner* spawner = Lookup(name);
		return spawner && spawner->IsSpawned(name);
	}
	bool IsContains(std::string_view name) const { return m_spawnDic.count(name) != 0; }

protected:
	bool WantsUpdates() const override { return false; }

	/// The spawner registered under the name, or null.
	TSpawner* Lookup(std::string_view name)
	{
		const auto found = m_spawnDic.find(name);
		return found == m_spawnDic.end() ? nullptr : &Self().Spawners()[found->second];
	}
	const TSpawner* Lookup(std::string_view name) const
	{
		const auto found = m_spawnDic.find(name);
		return found == m_spawnDic.end() ? nullptr : &Self().Spawners()[found->second];
	}

private:
	TPool& Self() { return static_cast<TPool&>(*this); }
	const TPool& Self() const { return static_cast<const TPool&>(*this); }

	/// Indexes into the spawner list, by template name.
	std::map<std::string, size_t, std::less<>> m_spawnDic;
};

} // namespace Korvo
