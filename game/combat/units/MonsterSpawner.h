#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"

/// Spawns enemies (team Player2) near its object, which is the hero: at a walkable point drawn
/// between two radii, after the spawn effect has shown for a moment. The developer panel's
/// monster buttons and the rooms' table-driven spawner go through it.
class MonsterSpawner : public Engine::Component
{
public:
	/// How far from a drawn point the walkable mesh may be found.
	float maxDistance = 1.0f;
	/// The ring around the spawner the points are drawn in; set in the template.
	float minRadius = 0.0f;
	float maxRadius = 0.0f;
	/// Seconds of game time between the spawn effect and the unit.
	float spawnDelay = 0.33f;

	/// Up to ten draws for a walkable point; at the first one found the unit follows the effect
	/// there. When every draw misses the mesh nothing spawns: a crowded spot is no error.
	void Spawn(std::string_view unitKey, int level);
	/// The effect and then the unit at a given point.
	void SpawnWith(std::string_view unitKey, int level, Engine::Vector3 worldPosition);
	/// Stops every spawn on its way.
	void Break();

	static constexpr int kTries = 10;
	static void RegisterType();

protected:
	bool WantsUpdates() const override { return false; }

private:
	Engine::Routine SpawnRoutine(std::string unitKey, int level, Engine::Vector3 worldPosition);
};
