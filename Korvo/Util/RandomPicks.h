#pragma once

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/math/RandomGenerator.h"

namespace Korvo::RandomPicks
{

/// Fisher and Yates from the end: for n from the count down to 2, swap items n - 1 and a
/// uniform k in [0, n).
template <typename Range> void Shuffle(Range& items, Engine::RandomGenerator& generator)
{
	for (auto n = static_cast<int>(std::size(items)); n > 1; --n)
	{
		const int k = generator.Next(n);
		using std::swap;
		swap(items[static_cast<size_t>(n - 1)], items[static_cast<size_t>(k)]);
	}
}

/// Tries every index once in a shuffled order and returns the first item that matches, or the
/// default. Each call has its own index list, so a predicate may itself pick.
template <typename Range, typename Match>
auto FirstMatchInRandomOrder(const Range& items, Match match, Engine::RandomGenerator& generator)
{
	using Item = std::remove_cvref_t<decltype(items[0])>;
	std::vector<int> order(std::size(items));
	std::iota(order.begin(), order.end(), 0);
	Shuffle(order, generator);
	for (int index : order)
		if (match(items[static_cast<size_t>(index)]))
			return items[static_cast<size_t>(index)];
	return Item{};
}

/// Drops the first items so that at most `max` are left.
template <typename T> void KeepLast(std::vector<T>& items, int max)
{
	const size_t keep = static_cast<size_t>(std::max(0, max));
	if (items.size() > keep)
		items.erase(items.begin(), items.end() - static_cast<std::ptrdiff_t>(keep));
}

} // namespace Korvo::RandomPicks
