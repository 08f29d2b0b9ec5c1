#pragma once

#include <string>

#include "Korvo/DB/Stats/StatModifiers.h"

namespace Korvo::Table
{

/// The bundle of a room or an enemy level: Mul on Damage, then Mul on Health, sourced by the row key; a
/// multiplier of 0 adds nothing.
StatModifiers MultiplyModifiers(const std::string& source, float damageMultiply, float healthMultiply);

} // namespace Korvo::Table
