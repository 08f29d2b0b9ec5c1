/*
 * Keeps the kinds in a vector searched linearly, so they enumerate by first insertion; both Add
 * overloads end in operator[], which creates a missing list.
 */
#include "Korvo/DB/Stats/StatModifiers.h"

#include <algorithm>

std::vector<StatModifier>& StatModifiers::operator[](StatsType kind)
{
	for (auto& [entryKind, list] : m_modifiers)
		if (entryKind == kind)
			return list;
	// Growing the vector can move its entries, so list references and Find pointers obtained
	// earlier may dangle.
	return m_modifiers.emplace_back(kind, std::vector<StatModifier>{}).second;
}

const std::vector<StatModifier>* StatModifiers::Find(StatsType kind) const
{
	const auto at = std::find_if(m_modifiers.begin(), m_modifiers.end(),
	                             [kind](const Entry& entry) { return entry.first == kind; });
	return at == m_modifiers.end() ? nullptr : &at->second;
}

void StatModifiers::Add(StatsType kind, const StatModifier& mod)
{
	(*this)[kind].push_back(mod);
}

void StatModifiers::Add(StatsType kind, const StatModifier& mod, bool validation)
{
	// Negative zero also counts as 0; NaN does not and is added.
	if (validation && mod.value == 0.0f)
		return;
	Add(kind, mod);
}
