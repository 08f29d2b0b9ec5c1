/*
 * Keeps one list of table names with their factories, from which Create makes empty tables. The
 * list starts with the row classes named below, and Register extends or changes it at run time.
 */
#include "Korvo/DB/TableRegistry.h"

#include <utility>

#include "Korvo/DB/Table.h"
#include "Korvo/DB/TableKorvoLocalizationData.h"

namespace Korvo::Table
{

namespace
{
struct Entry
{
	std::string name;
	TableRegistry::Factory factory;
};

// Each row class gives one entry, in the order of the template arguments.
template <class... Rows> std::vector<Entry> EntriesOf()
{
	return {Entry{std::string(Rows::TableName), [] { return std::make_unique<ITable<Rows>>(); }}...};
}

// The list is built on the first call, whichever method makes it, so Register finds the built-in
// names already there.
std::vector<Entry>& Entries()
{
	static std::vector<Entry> entries =
	    EntriesOf<TableAbilityData, TableAbilityLevelData, TableActiveAbilityData, TableBuffData, TableChoiceData,
	              TableDefineData, TableEnemyLevelData, TableItemData, TableProjectileData, TableRetryBoosterData,
	              TableRoomData, TableSkillData, TableSkillLevelData, TableSpawnLevelData, TableStatsData,
	              TableUnitData, TableUpgradeData, TableUserLevelData, TableWeaponData, TableKorvoLocalizationData>();
	return entries;
}
} // namespace

std::unique_ptr<ITable<>> TableRegistry::Create(std::string_view name)
{
	for (const auto& entry : Entries())
		if (entry.name == name)
			return entry.factory();
	return nullptr;
}

std::vector<std::string> TableRegistry::Names()
{
	std::vector<std::string> names;
	for (const auto& entry : Entries())
		names.push_back(entry.name);
	return names;
}

void TableRegistry::Register(std::string name, Factory factory)
{
	// A replaced factory keeps its place in the list, so Names neither repeats the name nor moves
	// it.
	for (auto& entry : Entries())
		if (entry.name == name)
		{
			entry.factory = std::move(factory);
			return;
		}
	Entries().push_back({std::move(name), std::move(factory)});
}

} // namespace Korvo::Table
