#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/RandomGenerator.h"

namespace Engine
{

/// The engine's shared random numbers, with the usual engine semantics: the integer range
/// excludes its maximum, the float range includes it.
class Random
{
public:
	/// Reseeds the shared generator and every other live generator, each from `seed` and its
	/// stream name; generators made later are seeded the same way.
	static void InitState(uint64_t seed);
	/// The seed of the last InitState, if any.
	static std::optional<uint64_t> LaunchSeed();

	static int Range(int min, int maxExclusive) { return Shared().Range(min, maxExclusive); }
	static float Range(float min, float maxInclusive) { return Shared().Range(min, maxInclusive); }
	static float Value() { return Shared().Value(); }
	static RandomGenerator& Shared();

	/// The seed a generator of this stream takes under the launch seed.
	static uint64_t StreamSeed(uint64_t seed, const std::string& stream);

private:
	friend class RandomGenerator;
	static void Add(RandomGenerator* generator);
	static void Remove(RandomGenerator* generator);
};

} // namespace Engine
