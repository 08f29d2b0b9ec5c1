#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Korvo/DB/EnumNames.h"

/// The point of the owner a skill's objects start from.
enum class SpawnPoint
{
	Body = 0,
	Hand = 1,
};

namespace Korvo::Table
{

template <> struct EnumNames<SpawnPoint>
{
	static constexpr std::string_view Name = "SpawnPoint";
	static constexpr std::array<std::pair<std::string_view, SpawnPoint>, 2> Members = {
	    std::pair<std::string_view, SpawnPoint>{"Body", SpawnPoint::Body},
	    std::pair<std::string_view, SpawnPoint>{"Hand", SpawnPoint::Hand}};
};

} // namespace Korvo::Table
