#pragma once

#include <charconv>
#include <exception>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "Korvo/Util/RandomPicks.h"
#include "engine/Log.h"
#include "engine/math/Random.h"

namespace Korvo
{

/// Functions on lists. Shuffles and predicate picks (of lists and of arrays) draw from this
/// class's own generator; plain picks from the engine's shared random numbers.
class ListExtensions
{
public:
	static Engine::RandomGenerator& Rand();

	/// Clears target, appends every item of source in order, returns target.
	template <typename T, typename U> static std::vector<U>& Cast(const std::vector<T>& source, std::vector<U>& target)
	{
		target.clear();
		for (const T& item : source)
			target.push_back(static_cast<U>(item));
		return target;
	}
	template <typename T, typename Action> static void For(const std::vector<T>& list, Action action)
	{
		for (size_t i = 0; i < list.size(); ++i)
			action(static_cast<int>(i), list[i]);
	}
	/// The first or last item, or the default (0, null) for an empty list.
	template <typename T> static T GetFirst(const std::vector<T>& list) { return list.empty() ? T{} : list.front(); }
	template <typename T> static T GetLast(const std::vector<T>& list) { return list.empty() ? T{} : list.back(); }
	template <typename T, typename Match> static T GetLast(const std::vector<T>& list, Match match)
	{
		for (auto at = list.rbegin(); at != list.rend(); ++at)
			if (match(*at))
				return *at;
		return T{};
	}
	/// A uniform item, or the default for an empty list.
	template <typename T> static T Random(const std::vector<T>& list)
	{
		return list.empty() ? T{} : list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
	}
	/// A matching item found by trying every index once in random order; the default when none
	/// matches.
	template <typename T, typename Match> static T Random(const std::vector<T>& list, Match match)
	{
		return RandomPicks::FirstMatchInRandomOrder(list, match, Rand());
	}
	/// The matching items shuffled, at most max of them (the last ones).
	template <typename T, typename Match>
	static std::vector<T> RandomRange(const std::vector<T>& list, int max, Match match)
	{
		std::vector<T> picked;
		for (const T& item : list)
			if (match(item))
				picked.push_back(item);
		Shuffle(picked);
		RandomPicks::KeepLast(picked, max);
		return picked;
	}
	/// Shuffles the list itself (isCopy false: the caller's list is cut too) or a copy, keeps
	/// its last min(count, max) items and returns them.
	template <typename T> static std::vector<T> RandomRange(std::vector<T>& list, int max, bool isCopy)
	{
		std::vector<T> copy;
		std::vector<T>& target = isCopy ? (copy = list) : list;
		Shuffle(target);
		RandomPicks::KeepLast(target, max);
		return target;
	}
	template <typename T> static void Shuffle(std::vector<T>& list) { RandomPicks::Shuffle(list, Rand()); }
	/// The items as texts; a conversion that fails is logged and ends the list there.
	template <typename T> static std::vector<std::string> ToStringList(const std::vector<T>& list)
	{
		std::vector<std::string> texts;
		try
		{
			for (const T& item : list)
				texts.push_back(ToText(item));
		}
		catch (const std::exception& error)
		{
			Engine::Log::Error(std::string("ToStringList stopped at item ") + std::to_string(texts.size()) + ": " +
			                   error.what());
		}
		return texts;
	}

private:
	template <typename T> static std::string ToText(const T& item)
	{
		if constexpr (std::is_convertible_v<const T&, std::string>)
			return std::string(item);
		else if constexpr (std::is_arithmetic_v<T>)
		{
			char text[64];
			const auto end = std::to_chars(text, text + sizeof text, item).ptr;
			return std::string(text, end);
		}
		else
		{
			std::ostringstream out;
			out << item;
			return out.str();
		}
	}
};

} // namespace Korvo
