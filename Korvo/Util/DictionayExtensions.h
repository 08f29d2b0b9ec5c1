#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "Korvo/Util/ListExtensions.h"
#include "Korvo/Util/RandomPicks.h"
#include "engine/Log.h"

namespace Korvo
{

/// Functions on dictionaries (any container of key and value pairs), in the container's own
/// order; for the framework's dictionaries that is the order of insertion.
class DictionayExtensions
{
	template <typename Map> using Value = std::remove_cvref_t<decltype(std::begin(std::declval<const Map&>())->second)>;

public:
	/// Used only by the plain Random.
	static Engine::RandomGenerator& Rand();

	template <typename Map, typename Match> static bool Exist(const Map& dictionary, Match match)
	{
		for (const auto& [key, value] : dictionary)
			if (match(value))
				return true;
		return false;
	}
	/// The first matching value, or the default.
	template <typename Map, typename Match> static auto Find(const Map& dictionary, Match match)
	{
		for (const auto& [key, value] : dictionary)
			if (match(value))
				return value;
		return Value<Map>{};
	}
	template <typename Map, typename Match> static std::vector<Value<Map>> FindAll(const Map& dictionary, Match match)
	{
		std::vector<Value<Map>> found;
		for (const auto& [key, value] : dictionary)
			if (match(value))
				found.push_back(value);
		return found;
	}
	template <typename Map, typename Action> static void Foreach(const Map& dictionary, Action action)
	{
		for (const auto& [key, value] : dictionary)
			action(key, value);
	}
	template <typename Map, typename Action> static void ForeachKey(const Map& dictionary, Action action)
	{
		for (const auto& entry : dictionary)
			action(entry.first);
	}
	template <typename Map, typename Action> static void ForeachValue(const Map& dictionary, Action action)
	{
		for (const auto& entry : dictionary)
			action(entry.second);
	}
	/// The first or last value. An empty dictionary has none: that is logged and the default
	/// returned.
	template <typename Map> static auto GetFirst(const Map& dictionary)
	{
		if (std::empty(dictionary))
			return Empty<Map>("GetFirst");
		return std::begin(dictionary)->second;
	}
	template <typename Map> static auto GetLast(const Map& dictionary)
	{
		if (std::empty(dictionary))
			return Empty<Map>("GetLast");
		return std::prev(std::end(dictionary))->second;
	}
	/// The value of a uniform k-th key; the default for an empty dictionary.
	template <typename Map> static auto Random(const Map& dictionary)
	{
		if (std::empty(dictionary))
			return Value<Map>{};
		auto at = std::begin(dictionary);
		std::advance(at, Rand().Next(static_cast<int>(std::size(dictionary))));
		return at->second;
	}
	template <typename Map, typename Match> static auto Random(const Map& dictionary, Match match)
	{
		return ListExtensions::Random(FindAll(dictionary, match));
	}
	template <typename Map, typename Match>
	static std::vector<Value<Map>> RandomRange(const Map& dictionary, int max, Match match)
	{
		std::vector<Value<Map>> picked = FindAll(dictionary, match);
		ListExtensions::Shuffle(picked);
		RandomPicks::KeepLast(picked, max);
		return picked;
	}
	template <typename Map> static std::vector<Value<Map>> ToList(const Map& dictionary)
	{
		std::vector<Value<Map>> values;
		for (const auto& entry : dictionary)
			values.push_back(entry.second);
		return values;
	}

private:
	template <typename Map> static Value<Map> Empty(const char* operation)
	{
		Engine::Log::Error(std::string("DictionayExtensions::") + operation + " on an empty dictionary");
		return Value<Map>{};
	}
};

} // namespace Korvo
