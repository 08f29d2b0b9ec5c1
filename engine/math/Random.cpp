/*
 * Keeps a registry of live generators and the launch seed, so one call can put every stream into a
 * known state. Generators enter and leave the registry from their own constructor and destructor,
 * while InitState walks it and derives a separate seed for each stream name.
 */
#include "engine/math/Random.h"

#include <algorithm>
#include <vector>

namespace Engine
{

namespace
{
struct RandomState
{
	std::vector<RandomGenerator*> generators;
	std::optional<uint64_t> seed;
};

RandomState& State()
{
	// Never destroyed: generators of other statics unregister during shutdown.
	static RandomState* state = new RandomState();
	return *state;
}
} // namespace

void Random::InitState(uint64_t seed)
{
	// Stored before Shared() runs, since a generator constructed there reads it through
	// LaunchSeed.
	State().seed = seed;
	Shared();
	for (RandomGenerator* generator : State().generators)
		generator->Seed(StreamSeed(seed, generator->Stream()));
}

std::optional<uint64_t> Random::LaunchSeed()
{
	return State().seed;
}

RandomGenerator& Random::Shared()
{
	static RandomGenerator* shared = new RandomGenerator("Engine.Random");
	return *shared;
}

uint64_t Random::StreamSeed(uint64_t seed, const std::string& stream)
{
	// FNV-1a of the name, mixed with the seed.
	uint64_t hash = 0xCBF29CE484222325ull;
	for (const char c : stream)
		hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001B3ull;
	// Two generators with the same stream name get the same seed and so produce identical
	// sequences.
	return seed ^ hash;
}

void Random::Add(RandomGenerator* generator)
{
	State().generators.push_back(generator);
}

void Random::Remove(RandomGenerator* generator)
{
	auto& generators = State().generators;
	generators.erase(std::remove(generators.begin(), generators.end(), generator), generators.end());
}

} // namespace Engine
