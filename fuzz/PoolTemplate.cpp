// Feeds pool templates to the object pool: parse, clone, register and preload the spawners
// (whose template paths come from the document), spawn from each, then return everything.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "Korvo/Pool/Experimentals/Pool.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/Templates.h"
#include "game/combat/scene/CombatRegistry.h"

namespace
{
constexpr int kMostClones = 64;

void RegisterOnce()
{
	static const bool registered = []
	{
		Engine::Log::SetConsoleEnabled(false);
		CombatRegistry::Register();
		return true;
	}();
	(void)registered;
}

void Exercise(Korvo::Experimentals::Pool& pool)
{
	// A document may ask for any number of clones; keep each run short.
	for (auto& spawner : pool.spawners)
		spawner.preload = spawner.preload < 0 ? spawner.preload : spawner.preload % kMostClones;
	pool.Initialize();
	for (const auto& spawner : pool.spawners)
	{
		try
		{
			if (auto* spawned = pool.Spawn<Engine::Transform>(spawner.Name()))
				pool.Despawn(spawned, 0.0f);
		}
		catch (const std::exception&)
		{
			// Unnamed and unknown templates are refused by throwing.
		}
	}
	pool.DespawnAll();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	RegisterOnce();
	const nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, false);
	if (document.is_discarded())
		return 0;
	std::string error;
	const auto parsed = Engine::Template::Parse(document, error);
	if (parsed && parsed->RootCount() == 1)
		if (Engine::GameObject* root = Engine::Templates::Instantiate(*parsed))
			if (auto* pool = root->GetComponent<Korvo::Experimentals::Pool>())
				Exercise(*pool);
	Engine::Runtime::Instance().Reset();
	return 0;
}
