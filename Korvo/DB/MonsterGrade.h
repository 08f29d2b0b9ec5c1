/*
 * Defines the unit grades and pairs each with its text name through an EnumNames specialisation.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Korvo/DB/EnumNames.h"

/// The grade of a unit; champions and uniques count as elite.
enum class MonsterGrade
{
	None = 0,
	Normal = 1,
	Champion = 2,
	Unique = 3,
};

namespace Korvo::Table
{

template <> struct EnumNames<MonsterGrade>
{
	static constexpr std::string_view Name = "MonsterGrade";
	// A new grade needs an entry here and a larger size. A size raised to 5 without a fifth entry
	// would add an empty name paired with None, the zero value.
	static constexpr std::array<std::pair<std::string_view, MonsterGrade>, 4> Members = {
	    std::pair<std::string_view, MonsterGrade>{"None", MonsterGrade::None},
	    std::pair<std::string_view, MonsterGrade>{"Normal", MonsterGrade::Normal},
	    std::pair<std::string_view, MonsterGrade>{"Champion", MonsterGrade::Champion},
	    std::pair<std::string_view, MonsterGrade>{"Unique", MonsterGrade::Unique}};
};

} // namespace Korvo::Table
