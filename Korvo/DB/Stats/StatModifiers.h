#pragma once

#include <utility>
#include <vector>

#include "Korvo/DB/Stats/StatModifier.h"
#include "Korvo/DB/Stats/StatsType.h"

/// A bundle of modifiers per stat kind, added to and removed from a unit as one. Kinds enumerate in the order in
/// which each first received a list.
class StatModifiers
{
public:
	using Entry = std::pair<StatsType, std::vector<StatModifier>>;

	/// The kind's list; an empty list is created and kept when the kind has none.
	std::vector<StatModifier>& operator[](StatsType kind);
	/// The kind's list, or null when it has none (does not add the kind).
	const std::vector<StatModifier>* Find(StatsType kind) const;

	void Add(StatsType kind, const StatModifier& mod);
	/// With validation, a modifier whose value is exactly 0 is not added.
	void Add(StatsType kind, const StatModifier& mod, bool validation);
	bool Contains(StatsType kind) const { return Find(kind) != nullptr; }
	void Clear() { m_modifiers.clear(); }
	size_t Count() const { return m_modifiers.size(); }

	auto begin() const { return m_modifiers.begin(); }
	auto end() const { return m_modifiers.end(); }

private:
	std::vector<Entry> m_modifiers;
};
