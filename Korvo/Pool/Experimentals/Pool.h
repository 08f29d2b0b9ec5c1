#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Korvo/Pool/Experimentals/NotFoundPoolException.h"
#include "Korvo/Pool/Experimentals/Spawner.h"
#include "Korvo/Pool/Experimentals/UnsignedPoolException.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Korvo::Experimentals
{

/// The object pool the game spawns and returns every unit, projectile, effect, floating text and
/// drop item through: one spawner per template, found by the template's name. A pool is cloned
/// from its template with the game scene, initialised once, and goes with the scene.
///
/// Spawning an unknown or empty name throws (NotFoundPoolException, UnsignedPoolException), and
/// so does returning an object whose name no spawner bears. Main thread only.
class Pool : public Engine::Component
{
public:
	/// Set in the template; nothing reads it.
	Engine::Ref<Engine::GameObject> folder;
	/// Configured in the template, before Initialize.
	std::vector<Spawner> spawners;

	/// Registers the spawners by name in array order and preloads them; a later spawner of a
	/// name already registered is skipped altogether. A second call does nothing.
	void Initialize();

	template <typename T> T* Spawn(std::string_view name) { return Find(name).template Spawn<T>(); }
	template <typename T> T* Spawn(std::string_view name, Engine::Transform* parent)
	{
		return Spawn<T>(name, parent, Engine::Vector3::Zero());
	}
	template <typename T> T* Spawn(std::string_view name, Engine::Transform* parent, Engine::Vector3 position)
	{
		return Find(name).template Spawn<T>(parent, position);
	}

	/// Parks the object now with the spawner of its name; a null or destroyed object is ignored.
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
	/// Nothing to let go: the clones, parked or not, go with the pool's object.
	void Release() {}

	/// False when no spawner bears the object's name.
	bool IsSpawned(const Engine::GameObject* object) const;
	bool IsSpawned(const Engine::Component* handed) const { return handed && IsSpawned(handed->GetGameObject()); }
	bool IsSpawned(std::string_view name) const;
	bool IsContains(std::string_view name) const;
	/// The spawner registered under the name, or null.
	const Spawner* GetSpawner(std::string_view name) const;

	/// Registers the pool and its spawner record for templates.
	static void RegisterType();

protected:
	bool WantsUpdates() const override { return false; }

private:
	Spawner& Find(std::string_view name);
	Spawner* Lookup(std::string_view name);

	/// Indexes into spawners, by name.
	std::map<std::string, size_t, std::less<>> m_spawnDic;
};

} // namespace Korvo::Experimentals
