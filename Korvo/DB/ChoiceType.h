/*
 * Declares the kinds of choice and pairs them with their name texts in an EnumNames
 * specialisation.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Korvo/DB/EnumNames.h"

/// What a choice row offers.
enum class ChoiceType
{
	Weapon = 0,
	Stats = 1,
};

namespace Korvo::Table
{

template <> struct EnumNames<ChoiceType>
{
	static constexpr std::string_view Name = "ChoiceType";
	// A new member needs a pair here and a larger array size.
	static constexpr std::array<std::pair<std::string_view, ChoiceType>, 2> Members = {
	    std::pair<std::string_view, ChoiceType>{"Weapon", ChoiceType::Weapon},
	    std::pair<std::string_view, ChoiceType>{"Stats", ChoiceType::Stats}};
};

} // namespace Korvo::Table
