#pragma once

#include <optional>
#include <string>

#include "Korvo/DB/Stats/StatModType.h"

/// One change of a stat, with the key of what added it (a table row, an ability, a buff, an upgrade) so that
/// it can be removed again. Modifiers of a stat apply in ascending `order`.
struct StatModifier
{
	float value = 0.0f;
	StatModType type = StatModType::Add;
	int order = 0;
	std::optional<std::string> source;

	StatModifier(float value_, StatModType type_);
	StatModifier(float value_, StatModType type_, int order_);
	StatModifier(float value_, StatModType type_, std::string source_);
	StatModifier(float value_, StatModType type_, int order_, std::optional<std::string> source_);

	/// -1, 0 or 1 by `order` alone.
	int CompareTo(const StatModifier& other) const { return Comparison(*this, other); }
	static int Comparison(const StatModifier& lhs, const StatModifier& rhs);

	bool operator==(const StatModifier&) const = default;
};
