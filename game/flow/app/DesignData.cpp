/*
 * Gathers problems with the tables, the room templates, the hero's row and the game scene into one
 * list, then passes the whole list to the application as a single failure text. The checks append
 * to the same vector and none stops the others, so one start can report several broken assets. The
 * room and hero checks leave quietly when their own table has no dictionary, since the table check
 * has that case on the list.
 */
#include "game/flow/app/DesignData.h"

#include <set>

#include "Korvo/DB/Table.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "game/flow/app/GameScene.h"
#include "game/flow/run/RoomManager.h"

using Korvo::Table::Table;

namespace
{
constexpr const char* kHero = "Unit_1";

/// The file a resource path names, for a message: the file when there is one, else where it
/// was looked for.
std::string FileOf(const std::string& path)
{
	const auto file = Engine::Resources::Find(path);
	return file ? file->string() : (Engine::Resources::Root() / (path + ".json")).string();
}

// The accessor supplies the static AssetName() for the path and GetTable(), whose false result is
// the only thing counted as a problem here.
template <class Accessor> void CheckTable(std::vector<std::string>& problems)
{
	const std::string path = "Table/" + Accessor::AssetName();
	// Some tables may be empty by design (no active abilities yet); the rows the game cannot do
	// without are checked on their own below.
	if (!Accessor::GetTable())
		problems.push_back("the table " + FileOf(path) + " is missing or broken");
}

void CheckTables(std::vector<std::string>& problems)
{
	CheckTable<Table::Ability>(problems);
	CheckTable<Table::AbilityLevel>(problems);
	CheckTable<Table::ActiveAbility>(problems);
	CheckTable<Table::Buff>(problems);
	CheckTable<Table::Choice>(problems);
	CheckTable<Table::Define>(problems);
	CheckTable<Table::EnemyLevel>(problems);
	CheckTable<Table::Item>(problems);
	CheckTable<Table::Projectile>(problems);
	CheckTable<Table::RetryBooster>(problems);
	CheckTable<Table::Room>(problems);
	CheckTable<Table::Skill>(problems);
	CheckTable<Table::SkillLevel>(problems);
	CheckTable<Table::SpawnLevel>(problems);
	CheckTable<Table::Stats>(problems);
	CheckTable<Table::Unit>(problems);
	CheckTable<Table::Upgrade>(problems);
	CheckTable<Table::UserLevel>(problems);
	CheckTable<Table::Weapon>(problems);
}

void CheckRooms(std::vector<std::string>& problems)
{
	const auto* rooms = Table::Room::GetDictionary();
	if (!rooms)
		return;
	if (!Table::Room::Exists(1))
		problems.push_back("the table " + FileOf("Table/TableRoom") + " has no room of chapter 1");
	std::vector<std::string> paths;
	for (const auto& entry : *rooms)
		paths.push_back(RoomManager::kFolder + entry.second.prefab());
	// Parsed once here and kept: the rooms load from the same cache later.
	Engine::Templates::Preload(paths);
	// Several rows may name the same prefab. The set lets a path be tried once, so a broken
	// template used by three rooms gives one line, naming the first of them in the dictionary's
	// order; for a path seen before, the short circuit skips the load.
	std::set<std::string> checked;
	for (const auto& entry : *rooms)
	{
		const std::string path = RoomManager::kFolder + entry.second.prefab();
		if (checked.insert(path).second && !Engine::Templates::Load(path))
			problems.push_back("the room template " + FileOf(path) + " (room " + entry.first +
			                   ") is missing or broken");
	}
}

void CheckHero(std::vector<std::string>& problems)
{
	const auto* units = Table::Unit::GetDictionary();
	if (!units)
		return;
	const auto* hero = units->Find(kHero);
	// The stats row can be checked only through an existing hero row, so at most one of these two
	// lines is added. A Stats table without a dictionary is passed over here rather than blamed on
	// the hero.
	if (!hero)
		problems.push_back("the table " + FileOf("Table/TableUnit") + " has no hero row \"" + kHero + "\"");
	else if (Table::Stats::GetDictionary() && !Table::Stats::GetDictionary()->Find(hero->stats()))
		problems.push_back("the table " + FileOf("Table/TableStats") + " has no row \"" + hero->stats() +
		                   "\" for the hero");
}
} // namespace

std::vector<std::string> DesignData::Problems()
{
	std::vector<std::string> problems;
	// The order of the checks is the order of the lines in the report. The tables go first because
	// a failed table explains why the later checks have nothing to say about its rows.
	CheckTables(problems);
	CheckRooms(problems);
	CheckHero(problems);
	if (!Engine::Templates::Load(GameScene::kData))
		problems.push_back("the game scene " + FileOf(GameScene::kData) + " is missing or broken");
	return problems;
}

bool DesignData::CheckOrFail()
{
	const std::vector<std::string> problems = Problems();
	if (problems.empty())
		return true;
	// The problems follow this heading, each indented on its own line, so two problems make a text
	// of three lines.
	std::string text = "the game cannot start, and nothing stored was changed:";
	for (const std::string& problem : problems)
		text += "\n  " + problem;
	Engine::Application::Instance().Fail(text);
	return false;
}
