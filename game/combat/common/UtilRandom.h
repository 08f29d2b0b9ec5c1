#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/Vector2.h"

/// A source of uniform floats in [0, 1].
using RandomMethod = std::function<float()>;

/// The chances and draws of the combat code. Every probability test and weighted draw takes its
/// number from `method` (the engine's shared generator unless replaced, so a run started with a
/// seed is repeatable); integer and float ranges use the engine's generator directly.
class UtilRandom
{
public:
	static inline RandomMethod method = [] { return Engine::Random::Value(); };

	/// prob >= a draw: 1 always passes, 0 only on a draw of exactly 0.
	static bool Exam(float prob) { return prob >= method(); }
	/// Uniform in [minInclusive, maxExclusive).
	static int Range(int minInclusive, int maxExclusive) { return Engine::Random::Range(minInclusive, maxExclusive); }
	/// Uniform in [min, max].
	static float Range(float min, float max) { return Engine::Random::Range(min, max); }
	/// The first index whose weight exceeds what is left of total × a draw; the last index when none does.
	static int Range(const std::vector<float>& weights);

	template <typename T> static const T& Range(const std::vector<T>& list)
	{
		return list[static_cast<size_t>(Range(0, static_cast<int>(list.size())))];
	}
	template <typename T> static const T& Range(const std::vector<T>& list, const std::vector<float>& weights)
	{
		return list[static_cast<size_t>(Range(weights))];
	}

	/// In place: element i swaps with one drawn from i to the end, for every i but the last.
	template <typename T> static void Shuffle(std::vector<T>& list)
	{
		const int count = static_cast<int>(list.size());
		for (int i = 0; i < count - 1; ++i)
			std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(Range(i, count))]);
	}
	template <typename T> static std::vector<T> CopyAndShuffle(const std::vector<T>& array)
	{
		std::vector<T> copy = array;
		Shuffle(copy);
		return copy;
	}

	/// (sin a, cos a) for a uniform angle a in [0, 2π].
	static Engine::Vector2 onUnitCircle();
	/// A uniform direction times a uniform radius in [minRadius, maxRadius].
	static Engine::Vector2 GetOnUnitCircle(float minRadius, float maxRadius);
	/// (sin a, cos a) for a uniform angle a between the two, in degrees.
	static Engine::Vector2 GetOnUnitArc(float minDegree, float maxDegree);
	static int NegativeOneOrPositiveOne() { return Range(0, 2) == 0 ? -1 : 1; }
	static bool TrueOrFalse() { return NegativeOneOrPositiveOne() == 1; }
	/// Seeds the engine's generator from the current UTC time in ticks, cut to 32 bits.
	static void Reseed();

private:
	/// A point drawn uniformly inside the unit circle.
	static Engine::Vector2 InsideUnitCircle();
};
