/*
 * Searches, visits, picks from and shuffles contiguous sequences. Items come back by value, and a
 * value-initialised item stands for "nothing found", so a caller cannot tell it from a stored item
 * of that value.
 */
#pragma once

#include <iterator>
#include <type_traits>

#include "Korvo/Util/ListExtensions.h"
#include "Korvo/Util/RandomPicks.h"
#include "engine/math/Random.h"

namespace Korvo
{

/// Functions on arrays (any contiguous sequence: std::array, std::vector, std::span). An empty
/// array stands where a missing one would.
class ArrayExtensions
{
	// Strips const and reference, so that the found and the empty result of a function have the
	// same type.
	template <typename Range> using Item = std::remove_cvref_t<decltype(*std::begin(std::declval<const Range&>()))>;

public:
	/// Used only by Shuffle; predicate picks draw from the list class's generator.
	static Engine::RandomGenerator& Rand();

	template <typename Range, typename Match> static bool Exist(const Range& array, Match match)
	{
		for (const auto& item : array)
			if (match(item))
				return true;
		return false;
	}
	template <typename Range, typename Action> static void For(const Range& array, Action action)
	{
		int index = 0;
		for (const auto& item : array)
			action(index++, item);
	}
	template <typename Range> static auto GetFirst(const Range& array)
	{
		return std::empty(array) ? Item<Range>{} : *std::begin(array);
	}
	template <typename Range> static auto GetLast(const Range& array)
	{
		return std::empty(array) ? Item<Range>{} : array[std::size(array) - 1];
	}
	template <typename Range, typename Match> static auto GetLast(const Range& array, Match match)
	{
		// Testing before the decrement lets an unsigned index run 2, 1, 0 for three items and stop
		// without wrapping; an empty array is never indexed.
		for (size_t i = std::size(array); i-- > 0;)
			if (match(array[i]))
				return array[i];
		return Item<Range>{};
	}
	template <typename Range> static auto Random(const Range& array)
	{
		if (std::empty(array))
			return Item<Range>{};
		// Relies on the upper bound being exclusive: three items need indices 0 to 2.
		return array[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(std::size(array))))];
	}
	template <typename Range, typename Match> static auto Random(const Range& array, Match match)
	{
		return RandomPicks::FirstMatchInRandomOrder(array, match, ListExtensions::Rand());
	}
	template <typename Range> static void Shuffle(Range& array) { RandomPicks::Shuffle(array, Rand()); }
};

} // namespace Korvo
