#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Korvo/DB/EnumNames.h"

namespace Korvo::Demo
{

/// What a template reward grants.
enum class RewardType
{
	None = 0,
	Gold = 1,
	Gem = 2,
	Card = 3,
	CardBoxA = 4,
	CardBoxB = 5,
};

} // namespace Korvo::Demo

namespace Korvo::Table
{

// The template tables name the type as their columns do.
using Demo::RewardType;

template <> struct EnumNames<RewardType>
{
	static constexpr std::string_view Name = "RewardType";
	static constexpr std::array<std::pair<std::string_view, RewardType>, 6> Members = {
	    std::pair<std::string_view, RewardType>{"None", RewardType::None},
	    std::pair<std::string_view, RewardType>{"Gold", RewardType::Gold},
	    std::pair<std::string_view, RewardType>{"Gem", RewardType::Gem},
	    std::pair<std::string_view, RewardType>{"Card", RewardType::Card},
	    std::pair<std::string_view, RewardType>{"CardBoxA", RewardType::CardBoxA},
	    std::pair<std::string_view, RewardType>{"CardBoxB", RewardType::CardBoxB}};
};

} // namespace Korvo::Table
