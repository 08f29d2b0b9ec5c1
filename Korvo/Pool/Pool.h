#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/Pool/BasicPool.h"
#include "Korvo/Pool/Spawner.h"

namespace Korvo
{

/// The framework's earlier name-keyed pool of scene objects, which the demo keeps its toasts in.
/// It works as the game's pool (Korvo::Experimentals::Pool), but fails quietly: spawning an
/// empty or unknown name gives null, returning an object whose name no spawner bears is ignored,
/// and a returned clone goes back under the pool's transform. Main thread only.
class Pool : public BasicPool<Pool, Spawner>
{
public:
	/// The pool's own name; the demo registers the pool under it.
	std::string Name;
	/// Configured in the template, before Initialize; the first spawner of a name wins.
	std::vector<Spawner> SpawnList;

	/// Registers the pool and its spawner record for templates ("Name", "SpawnList").
	static void RegisterType();

private:
	friend class BasicPool<Pool, Spawner>;
	std::vector<Spawner>& Spawners() { return SpawnList; }
	const std::vector<Spawner>& Spawners() const { return SpawnList; }
	Spawner* SpawnerToSpawn(std::string_view name) { return Lookup(name); }
	void ReturnUnknown(Engine::GameObject* /*object*/) {}
};

} // namespace Korvo
