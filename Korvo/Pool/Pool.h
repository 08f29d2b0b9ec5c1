#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Korvo/Pool/Spawner.h"
#include "engine/Component.h"

namespace Korvo
{

/// The framework's earlier name-keyed pool of scene objects, which the demo keeps its toasts in.
/// It works as the game's pool (Korvo::Experimentals::Pool), but fails quietly: spawning an
/// empty or unknown name gives null, returning an object whose name no spawner bears is ignored,
/// and a returned clone goes back under the pool's transform. Main thread only.
class Pool : public Engine::Component
{
public:
	/// The pool's own name; the demo registers the pool under it.
	std::string Name;
	/// Configured in the template, before Initialize; the first spawner of a name wins.
	std::vector<Spawner> SpawnList;

	/// Registers the spawners by name in list order and preloads them. A second call does nothing.
	void Initialize();

	template <typename T> T* Spawn(std::string_view name)
	{
		Spawner* spawner = Lookup(name);
		return spawner ? spawner->template Spawn<T>() : nullptr;
	}
	template <typename T> T* Spawn(std::string_view name, Engine::Transform* parent)
	{
		return Spawn<T>(name, parent, Engine::Vector3::Zero());
	}
	template <typename T> T* Spawn(std::string_view name, Engine::Transform* parent, Engine::Vector3 position)
	{
		Spawner* spawner = Lookup(name);
		return spawner ? spawner->template Spawn<T>(parent, position) : nullptr;
	}

	/// Parks the object now with the spawner of its name; ignored when there is none.
	void Despawn(Engine::GameObject* object);
	void Despawn(Engine::Component* handed) { Despawn(handed ? handed->GetGameObject() : nullptr); }
	/// Parks it after `duration` seconds of game time, unless it is inactive or gone by then, or
	/// has been returned and handed out again meanwhile.
	void Despawn(Engine::GameObject* object, float duration);
	void Despawn(Engine::Component* handed, float duration)
	{
		Despawn(handed ? handed->GetGameObject() : nullptr, duration);
	}
	void DespawnAll();
	void DespawnAll(std::string_view name);

	/// False when no spawner bears the object's name.
	bool IsSpawned(const Engine::GameObject* object) const;
	bool IsSpawned(const Engine::Component* handed) const { return handed && IsSpawned(handed->GetGameObject()); }
	bool IsSpawned(std::string_view name) const;
	bool IsContains(std::string_view name) const;

	/// Registers the pool and its spawner record for templates ("Name", "SpawnList").
	static void RegisterType();

protected:
	bool WantsUpdates() const override { return false; }

private:
	Spawner* Lookup(std::string_view name);
	const Spawner* Lookup(std::string_view name) const;

	/// Indexes into SpawnList, by template name.
	std::map<std::string, size_t, std::less<>> m_spawnDic;
};

} // namespace Korvo
