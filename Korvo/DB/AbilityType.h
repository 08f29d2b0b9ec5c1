#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Korvo/DB/EnumNames.h"

/// The kind of an ability: it decides the slot an ability takes and what a level grants.
enum class AbilityType
{
	Stats = 0,
	Skill = 1,
	Weapon = 2,
};

namespace Korvo::Table
{

template <> struct EnumNames<AbilityType>
{
	static constexpr std::string_view Name = "AbilityType";
	static constexpr std::array<std::pair<std::string_view, AbilityType>, 3> Members = {
	    std::pair<std::string_view, AbilityType>{"Stats", AbilityType::Stats},
	    std::pair<std::string_view, AbilityType>{"Skill", AbilityType::Skill},
	    std::pair<std::string_view, AbilityType>{"Weapon", AbilityType::Weapon}};
};

} // namespace Korvo::Table
