// The shipped design data puts all of combat in play: every skill action class, trigger condition
// and buff key is used by a skill that a run offers (a level of an ability) or that a monster
// fights with.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "Korvo/DB/Table.h"
#include "common/ShippedTablesTest.h"
#include "game/combat/buffs/BuffData.h"
#include "game/combat/skills/SkillActions.h"
#include "game/combat/skills/actions/SkillAction_InvisibleCloak.h"
#include "game/combat/skills/actions/SkillAction_RagePotion.h"
#include "game/combat/skills/actions/SkillAction_WisePotion.h"
#include "game/combat/units/HeroActor.h"

using Korvo::Table::Table;

namespace
{
/// What the rows the game reaches use.
struct Reached
{
	std::set<std::string, std::less<>> actions;
	std::set<std::string, std::less<>> conditions;
	std::set<std::string, std::less<>> buffs;
	/// A Stats bundle the hero can gain gives a rebirth.
	bool heroRebirth = false;

	void Skill(const Korvo::Table::TableSkillLevelData& row)
	{
		actions.insert(row.className());
		conditions.insert(std::string(Korvo::Table::EnumName(row.condition())));
		if (!row.buff().empty())
			buffs.insert(row.buff());
		// Buffs the action gives by its own code, not by the row.
		const std::pair<std::string_view, std::string_view> given[] = {
		    {"SkillAction_InvisibleCloak", SkillAction_InvisibleCloak::kBuff},
		    {"SkillAction_RagePotion", SkillAction_RagePotion::kBuff},
		    {"SkillAction_WisePotion", SkillAction_WisePotion::kBuff}};
		for (const auto& [action, buff] : given)
			if (row.className() == action)
				buffs.insert(std::string(buff));
	}
	void HeroStats(const std::string& key)
	{
		if (const auto* stats = Table::Stats::GetData(key); stats && stats->rebirth() > 0)
			heroRebirth = true;
	}
};

std::string Missing(std::span<const std::string_view> all, const std::set<std::string, std::less<>>& used)
{
	std::string missing;
	for (std::string_view name : all)
		if (!used.contains(name))
			missing += " " + std::string(name);
	return missing;
}

using CombatInTheData = ShippedTablesTest;
} // namespace

TEST_F(CombatInTheData, EveryActionConditionAndBuffIsUsedByARowTheGameReaches)
{
	Reached reached;
	for (const auto& [key, level] : *Table::AbilityLevel::GetDictionary())
	{
		if (!level.stats().empty())
			reached.HeroStats(level.stats());
		if (level.skill().empty())
			continue;
		const auto* skill = Table::SkillLevel::GetData(level.skill());
		ASSERT_NE(skill, nullptr) << key << " offers the skill row " << level.skill();
		reached.Skill(*skill);
		if (!skill->stats().empty())
			reached.HeroStats(skill->stats());
	}
	for (const auto& [key, unit] : *Table::Unit::GetDictionary())
	{
		std::vector<std::string> groups = unit.skills();
		if (!unit.baseSkill().empty())
			groups.push_back(unit.baseSkill());
		for (const std::string& group : groups)
		{
			const auto* levels = Table::SkillLevel::GetDatas(group);
			ASSERT_NE(levels, nullptr) << key << " fights with " << group;
			for (const auto* row : *levels)
				reached.Skill(*row);
		}
	}
	if (reached.heroRebirth)
		reached.buffs.insert(std::string(HeroActor::kRebirthBuff));

	const std::vector<std::string_view> actions = SkillActions::ClassNames();
	EXPECT_EQ(Missing(actions, reached.actions), "") << "actions no reached row uses";
	std::vector<std::string_view> conditions;
	for (const auto& [name, member] : Korvo::Table::EnumNames<ActiveCondition>::Members)
		conditions.push_back(name);
	EXPECT_EQ(Missing(conditions, reached.conditions), "") << "conditions no reached row uses";
	const std::vector<std::string_view> buffs = BuffData::Keys();
	EXPECT_EQ(Missing(buffs, reached.buffs), "") << "buffs nothing reached gives";
	EXPECT_TRUE(reached.heroRebirth) << "no bundle the hero can gain fills rebirth";
}
