/*
 * Defines the marker shapes and pairs each with its text name.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Korvo/DB/EnumNames.h"

/// The shape of a skill's range marker.
enum class RangeType
{
	Circle = 0,
	Rectangle = 1,
};

namespace Korvo::Table
{

template <> struct EnumNames<RangeType>
{
	static constexpr std::string_view Name = "RangeType";
	// Keep the size equal to the entries: a spare slot would be an empty name paired with Circle,
	// the zero value.
	static constexpr std::array<std::pair<std::string_view, RangeType>, 2> Members = {
	    std::pair<std::string_view, RangeType>{"Circle", RangeType::Circle},
	    std::pair<std::string_view, RangeType>{"Rectangle", RangeType::Rectangle}};
};

} // namespace Korvo::Table
