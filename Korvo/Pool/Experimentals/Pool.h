#pragma once

#include <string_view>
#include <vector>

#include "Korvo/Pool/BasicPool.h"
#include "Korvo/Pool/Experimentals/NotFoundPoolException.h"
#include "Korvo/Pool/Experimentals/Spawner.h"
#include "Korvo/Pool/Experimentals/UnsignedPoolException.h"
#include "engine/Ref.h"

namespace Korvo::Experimentals
{

/// The object pool the game spawns and returns every unit, projectile, effect, floating text and
/// drop item through: one spawner per template, found by the template's name. A pool is cloned
/// from its template with the game scene, initialised once, and goes with the scene.
///
/// Spawning an unknown or empty name throws (NotFoundPoolException, UnsignedPoolException), and
/// so does returning an object whose name no spawner bears. Main thread only.
class Pool : public BasicPool<Pool, Spawner>
{
public:
	/// Set in the template; nothing reads it.
	Engine::Ref<Engine::GameObject> folder;
	/// Configured in the template, before Initialize.
	std::vector<Spawner> spawners;

	/// The spawner registered under the name, or null.
	const Spawner* GetSpawner(std::string_view name) const { return Lookup(name); }
	/// Nothing to free: the clones are scene objects and go with the scene that holds the pool.
	void Release() {}

	/// Registers the pool and its spawner record for templates.
	static void RegisterType();

private:
	friend class BasicPool<Pool, Spawner>;
	std::vector<Spawner>& Spawners() { return spawners; }
	const std::vector<Spawner>& Spawners() const { return spawners; }
	Spawner* SpawnerToSpawn(std::string_view name);
	void ReturnUnknown(Engine::GameObject* object);
};

} // namespace Korvo::Experimentals
