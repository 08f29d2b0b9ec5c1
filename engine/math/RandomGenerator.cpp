/*
 * Produces random bits from four words of state and shapes them into integers and floats. Seed
 * fills the state, NextBits advances it, and the public draws all go through NextBits, so the
 * number and order of draws decide what comes later. Construction seeds the generator and then
 * registers it with Random; destruction removes it.
 */
#include "engine/math/RandomGenerator.h"

#include <chrono>

#include "engine/math/Random.h"

namespace Engine
{

namespace
{
uint64_t SplitMix(uint64_t& state)
{
	uint64_t z = (state += 0x9E3779B97F4A7C15ull);
	z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
	z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
	return z ^ (z >> 31);
}

// k must be 1 to 63, as a shift by 64 is undefined.
uint64_t Rotate(uint64_t x, int k)
{
	return (x << k) | (x >> (64 - k));
}

uint64_t ClockSeed()
{
	static uint64_t counter = 0;
	const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
	// The counter separates generators created within the same clock tick.
	return static_cast<uint64_t>(ticks) ^ (++counter * 0x9E3779B97F4A7C15ull);
}
} // namespace

RandomGenerator::RandomGenerator(std::string stream) : m_stream(std::move(stream))
{
	const auto seed = Random::LaunchSeed();
	Seed(seed ? Random::StreamSeed(*seed, m_stream) : ClockSeed());
	Random::Add(this);
}

RandomGenerator::~RandomGenerator()
{
	Random::Remove(this);
}

void RandomGenerator::Seed(uint64_t seed)
{
	for (uint64_t& word : m_state)
		word = SplitMix(seed);
}

uint64_t RandomGenerator::NextBits()
{
	const uint64_t result = Rotate(m_state[1] * 5, 7) * 9;
	// Taken before m_state[1] is changed below; the order of these updates defines the sequence.
	const uint64_t t = m_state[1] << 17;
	m_state[2] ^= m_state[0];
	m_state[3] ^= m_state[1];
	m_state[1] ^= m_state[2];
	m_state[0] ^= m_state[3];
	m_state[2] ^= t;
	m_state[3] = Rotate(m_state[3], 45);
	return result;
}

// bound must not be 0. The limit is a multiple of bound: for 10, the six highest 64-bit values are
// drawn again, as they would favour the remainders 0 to 5.
uint64_t RandomGenerator::Below(uint64_t bound)
{
	// Rejection keeps every value equally likely.
	const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
	uint64_t bits = NextBits();
	while (bits >= limit)
		bits = NextBits();
	return bits % bound;
}

int RandomGenerator::Next(int maxExclusive)
{
	// Returns 0 without drawing, so the sequence does not advance.
	return maxExclusive <= 0 ? 0 : static_cast<int>(Below(static_cast<uint64_t>(maxExclusive)));
}

int RandomGenerator::Range(int min, int maxExclusive)
{
	if (min == maxExclusive)
		return min;
	// The difference is taken in 64 bits because a span such as INT_MIN to INT_MAX does not fit in
	// int.
	if (min < maxExclusive)
		return static_cast<int>(min + static_cast<int64_t>(Below(static_cast<uint64_t>(int64_t{maxExclusive} - min))));
	// Range(5, 2) subtracts 0, 1 or 2 and yields 5, 4 or 3.
	return static_cast<int>(min - static_cast<int64_t>(Below(static_cast<uint64_t>(int64_t{min} - maxExclusive))));
}

float RandomGenerator::Value()
{
	constexpr double kTop = 16777215.0; // 2^24 - 1, so that 1 itself can come out
	return static_cast<float>(static_cast<double>(NextBits() >> 40) / kTop);
}

float RandomGenerator::Range(float min, float maxInclusive)
{
	return min + (maxInclusive - min) * Value();
}

} // namespace Engine
