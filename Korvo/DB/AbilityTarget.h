/*
 * Pairs each skill target with its text name, so that generic code can read the names from
 * EnumNames; a new target needs an enumerator and a Members entry.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Korvo/DB/EnumNames.h"

/// Whom a skill aims at.
enum class AbilityTarget
{
	Enemy = 0,
	Team = 1,
};

namespace Korvo::Table
{

template <> struct EnumNames<AbilityTarget>
{
	static constexpr std::string_view Name = "AbilityTarget";
	static constexpr std::array<std::pair<std::string_view, AbilityTarget>, 2> Members = {
	    std::pair<std::string_view, AbilityTarget>{"Enemy", AbilityTarget::Enemy},
	    std::pair<std::string_view, AbilityTarget>{"Team", AbilityTarget::Team}};
};

} // namespace Korvo::Table
