/*
 * Pairs a two-value enum with the text of its names through an EnumNames specialisation; a new
 * value needs its own Members pair and a larger array count.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Korvo/DB/EnumNames.h"

/// Where a skill's objects appear.
enum class SpawnPos
{
	Self = 0,
	Target = 1,
};

namespace Korvo::Table
{

template <> struct EnumNames<SpawnPos>
{
	static constexpr std::string_view Name = "SpawnPos";
	static constexpr std::array<std::pair<std::string_view, SpawnPos>, 2> Members = {
	    std::pair<std::string_view, SpawnPos>{"Self", SpawnPos::Self},
	    std::pair<std::string_view, SpawnPos>{"Target", SpawnPos::Target}};
};

} // namespace Korvo::Table
