#pragma once

#include <cstdint>
#include <string>

namespace Engine
{

/// A seedable pseudo-random generator (xoshiro256**), the same sequence on every machine.
/// Each generator has a stream name; Random::InitState reseeds every live generator from one
/// seed and its name, so a run started with --seed is reproducible as a whole.
class RandomGenerator
{
public:
	/// Seeded from the launch seed when one is set, else from the clock.
	explicit RandomGenerator(std::string stream);
	~RandomGenerator();
	RandomGenerator(const RandomGenerator&) = delete;
	RandomGenerator& operator=(const RandomGenerator&) = delete;

	void Seed(uint64_t seed);
	const std::string& Stream() const { return m_stream; }

	uint64_t NextBits();
	/// Uniform in [0, maxExclusive); 0 when maxExclusive <= 0.
	int Next(int maxExclusive);
	/// Uniform in [min, maxExclusive); min when the two are equal. With max below min the
	/// result lies in (max, min].
	int Range(int min, int maxExclusive);
	/// Uniform in [min, maxInclusive], both ends included.
	float Range(float min, float maxInclusive);
	/// Uniform in [0, 1], both ends included.
	float Value();

private:
	uint64_t Below(uint64_t bound);
	std::string m_stream;
	uint64_t m_state[4] = {};
};

} // namespace Engine
