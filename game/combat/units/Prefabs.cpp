/*
 * Translates monster template names into unit keys by a front-to-back search of a small fixed
 * table.
 */
#include "game/combat/units/Prefabs.h"

#include <array>
#include <utility>

namespace
{
// The numbers of the two columns differ (Elite_001 is Unit_103), so a key cannot be computed from
// a name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kUnitKeys{{
    {"Monster_Normal_001", "Unit_101"},
    {"Monster_Normal_002", "Unit_102"},
    {"Monster_Elite_001", "Unit_103"},
    {"Monster_Elite_002", "Unit_104"},
    {"Monster_Boss_001", "Unit_105"},
    {"Monster_Normal_006", "Unit_106"},
    {"Monster_Normal_007", "Unit_107"},
    {"Monster_Normal_008", "Unit_108"},
    {"Monster_Elite_003", "Unit_109"},
    {"Monster_Normal_010", "Unit_110"},
}};
} // namespace

std::string Prefabs::StripSurfix(std::string_view s)
{
	// Without a blank, find returns npos and substr keeps the whole name.
	return std::string(s.substr(0, s.find(' ')));
}

std::string Prefabs::Convert(std::string_view name)
{
	const std::string stripped = StripSurfix(name);
	for (const auto& [prefab, unit] : kUnitKeys)
		if (prefab == stripped)
			return std::string(unit);
	return {};
}
