// Korvo/DB/Stats: the stat model: stats, modifiers and bundles.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/Stats/StatModifier.h"

/// A float quality of a unit: a base value and an ordered list of modifiers. The value is recomputed on the first
/// read after the modifiers or the base value changed, and rounded to 4 decimals with ties to even.
class Stat
{
public:
	Stat() = default;
	explicit Stat(float baseValue);

	float BaseValue = 0.0f;

	float Value() const;
	std::span<const StatModifier> StatModifiers() const { return m_statModifiers; }

	void Add(const StatModifier& mod);
	/// Removes the first modifier equal to `mod`; false (and no change) when there is none.
	bool Remove(const StatModifier& mod);
	void RemoveAll();
	/// Removes every modifier of the source; false (and no change) when none has it.
	bool RemoveAll(std::string_view source);
	/// Kept for callers that refresh stats explicitly; the value is already recomputed on demand.
	void ExplicitUpdate() {}

	/// The value as shortest round-trip text.
	std::string ToString() const;
	operator float() const { return Value(); }
	/// Truncated toward zero; NaN reads 0 and values beyond the int range saturate.
	explicit operator int() const;

private:
	float Recompute() const;

	// The cache is refreshed by reads, which are logically const.
	mutable bool m_isDirty = true;
	mutable float m_lastBaseValue = 0.0f;
	mutable float m_value = 0.0f;
	mutable std::vector<StatModifier> m_statModifiers;
};
