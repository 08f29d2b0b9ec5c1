#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Korvo/DB/EnumNames.h"

/// Crowd-control kinds of a skill; none exist yet, so the column always holds 0.
enum class CrowdControl
{
};

namespace Korvo::Table
{

template <> struct EnumNames<CrowdControl>
{
	static constexpr std::string_view Name = "CrowdControl";
	static constexpr std::array<std::pair<std::string_view, CrowdControl>, 0> Members = {};
};

} // namespace Korvo::Table
