/*
 * Tallies names per kind in one nested map shared by the whole process. Counting creates entries
 * as needed, while reading a count never does, so a query leaves the text output unchanged.
 */
#include "game/combat/common/CombatUses.h"

std::map<CombatUses::Kind, CombatUses::Names>& CombatUses::Counts()
{
	// Being local to the function, the map is built at the first call, even one made while other
	// statics are still initialising.
	static std::map<Kind, Names> counts;
	return counts;
}

void CombatUses::Count(Kind kind, std::string_view name)
{
	Names& names = Counts()[kind];
	// The map's std::less<> compares a view directly; a string is built just for a new name.
	if (const auto found = names.find(name); found != names.end())
		++found->second;
	else
		names.emplace(std::string(name), 1);
}

std::int64_t CombatUses::Get(Kind kind, std::string_view name)
{
	const auto& counts = Counts();
	const auto names = counts.find(kind);
	if (names == counts.end())
		return 0;
	const auto found = names->second.find(name);
	return found == names->second.end() ? 0 : found->second;
}

void CombatUses::Clear()
{
	Counts().clear();
}

std::string_view CombatUses::KindName(Kind kind)
{
	switch (kind)
	{
	case Kind::Action:
		return "action";
	case Kind::Condition:
		return "condition";
	case Kind::Buff:
		return "buff";
	}
	return "?";
}

std::string CombatUses::ToText()
{
	std::string text;
	// Kinds come in enum order, not by label: conditions are listed before buffs.
	for (const auto& [kind, names] : Counts())
		for (const auto& [name, count] : names)
			text += std::string(KindName(kind)) + '\t' + name + '\t' + std::to_string(count) + '\n';
	return text;
}
