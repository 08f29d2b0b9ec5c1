/*
 * Turns a request into a spawn effect and, after a delay, a unit. Spawn looks for a walkable point
 * and passes it to SpawnWith, which starts one coroutine per request, so several can be pending at
 * once.
 */
#include "game/combat/units/MonsterSpawner.h"

#include "engine/TypeRegistry.h"
#include "engine/navigation/NavMesh.h"
#include "game/combat/common/AreaMasks.h"
#include "game/combat/common/UtilRandom.h"
#include "game/combat/scene/UtilEffect.h"
#include "game/combat/units/UtilUnit.h"

namespace
{
constexpr const char* kSpawnEffect = "Effect_Spawn";
}

void MonsterSpawner::Spawn(std::string_view unitKey, int level)
{
	const Engine::Vector3 centre = GetTransform()->GetPosition();
	for (int attempt = 0; attempt < kTries; ++attempt)
	{
		const Engine::Vector2 offset = UtilRandom::GetOnUnitCircle(minRadius, maxRadius);
		const Engine::Vector3 drawn{centre.x + offset.x, centre.y + offset.y, 0.0f};
		Engine::NavMeshHit hit;
		if (Engine::NavMesh::SamplePosition(drawn, hit, maxDistance, AreaMasks::Walkable()))
		{
			// Uses the point found on the mesh, not the drawn one: with radii 2 to 4 and a
			// maxDistance of 1, the unit may stand 1 to 5 from the centre.
			SpawnWith(unitKey, level, hit.position);
			return;
		}
	}
}

void MonsterSpawner::SpawnWith(std::string_view unitKey, int level, Engine::Vector3 worldPosition)
{
	StartCoroutine(SpawnRoutine(std::string(unitKey), level, worldPosition));
}

void MonsterSpawner::Break()
{
	// A spawn stopped during its delay has already shown its effect but brings no unit.
	StopAllCoroutines();
}

// Owns its key as a string because the caller's view may be gone when the delay ends.
Engine::Routine MonsterSpawner::SpawnRoutine(std::string unitKey, int level, Engine::Vector3 worldPosition)
{
	UtilEffect::Spawn(kSpawnEffect, worldPosition);
	co_await Engine::WaitSeconds(spawnDelay);
	UtilUnit::Spawn(unitKey, level, Team::Player2, worldPosition);
}

void MonsterSpawner::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<MonsterSpawner>()
	    .Field("maxDistance", &MonsterSpawner::maxDistance)
	    .Field("minRadius", &MonsterSpawner::minRadius)
	    .Field("maxRadius", &MonsterSpawner::maxRadius)
	    .Field("spawnDelay", &MonsterSpawner::spawnDelay);
}
