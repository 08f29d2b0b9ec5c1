/*
 * Lists the skill triggers and pairs each one with its text name through an EnumNames
 * specialization. Generic table code can then go between text and value without knowing this enum.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Korvo/DB/EnumNames.h"

/// The events that can fire a skill.
enum class ActiveCondition
{
	// Value 0 is also what ActiveCondition{} gives, so a row of ActiveAbility holds this condition
	// until its cells are read.
	ConditionAtkCount = 0,
	ConditionCooldown = 1,
	ConditionCooldownAndHit = 2,
	ConditionProbKill = 3,
	ConditionProbHit = 4,
	ConditionRoomArrival = 5,
	ConditionLevelUp = 6,
	ConditionOnAbilityAdded = 7,
	ConditionExpGet = 8,
	ConditionHpChange = 9,
	ConditionMove = 10,
	ConditionDead = 11,
	ConditionAttackAnim = 12,
};

namespace Korvo::Table
{

template <> struct EnumNames<ActiveCondition>
{
	static constexpr std::string_view Name = "ActiveCondition";
	// The size is written by hand and must match the list. With 14 entries the array would not
	// compile; with 12, the thirteenth pair would be filled with an empty name and value 0, which
	// is ConditionAtkCount. A new condition therefore needs its enumerator, its pair and a size of
	// 14.
	static constexpr std::array<std::pair<std::string_view, ActiveCondition>, 13> Members = {
	    std::pair<std::string_view, ActiveCondition>{"ConditionAtkCount", ActiveCondition::ConditionAtkCount},
	    std::pair<std::string_view, ActiveCondition>{"ConditionCooldown", ActiveCondition::ConditionCooldown},
	    std::pair<std::string_view, ActiveCondition>{"ConditionCooldownAndHit",
	                                                 ActiveCondition::ConditionCooldownAndHit},
	    std::pair<std::string_view, ActiveCondition>{"ConditionProbKill", ActiveCondition::ConditionProbKill},
	    std::pair<std::string_view, ActiveCondition>{"ConditionProbHit", ActiveCondition::ConditionProbHit},
	    std::pair<std::string_view, ActiveCondition>{"ConditionRoomArrival", ActiveCondition::ConditionRoomArrival},
	    std::pair<std::string_view, ActiveCondition>{"ConditionLevelUp", ActiveCondition::ConditionLevelUp},
	    std::pair<std::string_view, ActiveCondition>{"ConditionOnAbilityAdded",
	                                                 ActiveCondition::ConditionOnAbilityAdded},
	    std::pair<std::string_view, ActiveCondition>{"ConditionExpGet", ActiveCondition::ConditionExpGet},
	    std::pair<std::string_view, ActiveCondition>{"ConditionHpChange", ActiveCondition::ConditionHpChange},
	    std::pair<std::string_view, ActiveCondition>{"ConditionMove", ActiveCondition::ConditionMove},
	    std::pair<std::string_view, ActiveCondition>{"ConditionDead", ActiveCondition::ConditionDead},
	    std::pair<std::string_view, ActiveCondition>{"ConditionAttackAnim", ActiveCondition::ConditionAttackAnim}};
};

} // namespace Korvo::Table
