/*
 * Resets and changes a unit's stats, walking one fixed array indexed by the numeric value of
 * StatsType.
 */
#include "game/combat/units/Stats.h"

void Stats::Init(const StatModifiers& modifiers)
{
	for (int kind = 0; kind < kCount; ++kind)
	{
		Stat& stat = m_stats[kind];
		stat.RemoveAll();
		const std::vector<StatModifier>* list = modifiers.Find(static_cast<StatsType>(kind));
		// Calling front() on an empty list is undefined, so an empty one counts as missing.
		if (list && !list->empty())
			stat.BaseValue = list->front().value;
	}
}

void Stats::Add(const StatModifiers& modifiers)
{
	for (const auto& [kind, list] : modifiers)
		for (const StatModifier& mod : list)
			(*this)[kind].Add(mod);
}

void Stats::RemoveAll(std::string_view source)
{
	for (Stat& stat : m_stats)
		stat.RemoveAll(source);
}

void Stats::RemoveAll()
{
	for (Stat& stat : m_stats)
		stat.RemoveAll();
}
