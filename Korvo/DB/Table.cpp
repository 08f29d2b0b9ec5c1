/*
 * Builds indexes over the loaded tables and answers lookups by group and position from them. Each
 * Init walks a table's rows in order and files them under a column value; the lookups then search
 * those maps and never load a table themselves. Most indexes hold pointers to rows owned by the
 * cached tables, so they must be dropped before or together with those tables and rebuilt by Init
 * afterwards.
 */
#include "Korvo/DB/Table.h"

#include <algorithm>

namespace Korvo::Table
{

namespace
{
/// The 0-based element n - 1 of a list, or null outside it.
template <class T> const T* AtPosition(const std::vector<const T*>* list, int position)
{
	// Testing position < 1 first keeps a negative number from turning into a huge size_t. In a
	// list of three, positions 1 to 3 give elements 0 to 2.
	if (!list || position < 1 || static_cast<size_t>(position) > list->size())
		return nullptr;
	return (*list)[static_cast<size_t>(position - 1)];
}

template <class Map, class Key> const typename Map::mapped_type* FindIn(const Map& map, const Key& key)
{
	// Unlike operator[], find adds no entry on a miss. On the maps with std::less<> it also takes
	// a string_view without building a string.
	const auto at = map.find(key);
	return at == map.end() ? nullptr : &at->second;
}

/// Rows grouped by their `group` column, and each row key mapped to its group.
template <class Accessor, class Hashtable, class Groups> void IndexLevels(Hashtable& hashtable, Groups& groups)
{
	const auto* dictionary = Accessor::GetDictionary();
	if (!dictionary)
		return;
	for (const auto& [key, row] : *dictionary)
	{
		// Rows are appended in dictionary order, and that order alone sets the level: the third
		// row of a group answers level 3, whatever its own columns say.
		hashtable[row.group()].push_back(&row);
		groups[key] = row.group();
	}
}
} // namespace

void Table::Init()
{
	Room::Init();
	Ability::Init();
	AbilityLevel::Init();
	UserLevel::Init();
	SkillLevel::Init();
}

float Table::AsFloat(std::string_view key)
{
	const auto* row = Define::GetData(key);
	return row ? row->floatValue() : 0.0f;
}

int Table::AsInt(std::string_view key)
{
	const auto* row = Define::GetData(key);
	return row ? row->intValue() : 0;
}

void Table::Unload()
{
	// Indexes go first, as they point into the tables unloaded below. Afterwards a lookup by key
	// reloads its table, but lookups by position answer null until Init runs again.
	Room::Release();
	Ability::Release();
	AbilityLevel::Release();
	SkillLevel::Release();
	UserLevel::datas.reset();
	Ability::Unload();
	AbilityLevel::Unload();
	ActiveAbility::Unload();
	Buff::Unload();
	Choice::Unload();
	Define::Unload();
	EnemyLevel::Unload();
	Item::Unload();
	Projectile::Unload();
	RetryBooster::Unload();
	Room::Unload();
	Skill::Unload();
	SkillLevel::Unload();
	SpawnLevel::Unload();
	Stats::Unload();
	Unit::Unload();
	Upgrade::Unload();
	UserLevel::Unload();
	Weapon::Unload();
}

void Table::Ability::Init()
{
	// Clearing first makes a repeated Init rebuild the lists instead of adding each key twice.
	Release();
	// Rows with groupId 0 get no list. The lists copy the keys, so they do not point into the
	// table.
	if (const auto* dictionary = GetDictionary())
		for (const auto& [key, row] : *dictionary)
			if (row.groupId() != 0)
				_groups[row.groupId()].push_back(key);
}

void Table::Ability::Release()
{
	_groups.clear();
}

bool Table::Ability::Equals(int groupId, std::string_view abilityKey)
{
	const auto* keys = FindIn(_groups, groupId);
	return keys && std::find(keys->begin(), keys->end(), abilityKey) != keys->end();
}

void Table::AbilityLevel::Init()
{
	Release();
	IndexLevels<AbilityLevel>(_hashtable, _groups);
}

void Table::AbilityLevel::Release()
{
	_hashtable.clear();
	_groups.clear();
}

const std::vector<const TableAbilityLevelData*>* Table::AbilityLevel::GetDatas(std::string_view abilityKey)
{
	return FindIn(_hashtable, abilityKey);
}

const TableAbilityLevelData* Table::AbilityLevel::GetData(std::string_view abilityKey, int level)
{
	return AtPosition(GetDatas(abilityKey), level);
}

std::string Table::AbilityLevel::GetSkillKey(std::string_view key)
{
	// A miss is silent here, unlike the inherited GetData by key, which logs a warning.
	const auto* group = FindIn(_groups, key);
	return group ? *group : std::string();
}

bool Table::AbilityLevel::IsMaxLevel(std::string_view key, int level)
{
	const auto* levels = GetDatas(key);
	// A negative level counts as 0, since a direct cast would make it huge and report the maximum.
	// With 5 level rows, level 4 gives false and level 5 gives true.
	return !levels || static_cast<size_t>(std::max(level, 0)) >= levels->size();
}

void Table::Room::Init()
{
	Release();
	if (const auto* dictionary = GetDictionary())
		for (const auto& [key, row] : *dictionary)
			_hashtable[row.chapter()].push_back(&row);
}

void Table::Room::Release()
{
	_hashtable.clear();
}

const std::vector<const TableRoomData*>* Table::Room::GetDatas(int chapter)
{
	return FindIn(_hashtable, chapter);
}

const TableRoomData* Table::Room::GetData(int chapter, int roomNumber)
{
	return AtPosition(GetDatas(chapter), roomNumber);
}

bool Table::Room::Exists(int chapter)
{
	// A chapter enters the map only together with its first row, so a list that is found is never
	// empty.
	return GetDatas(chapter) != nullptr;
}

bool Table::Room::IsLastRoom(int chapter, int room)
{
	const auto* rooms = GetDatas(chapter);
	// The room number is 1-based: of 10 rooms, room 10 is the last and room 9 is not.
	return !rooms || static_cast<size_t>(std::max(room, 0)) >= rooms->size();
}

void Table::SkillLevel::Init()
{
	Release();
	IndexLevels<SkillLevel>(_hashtable, _groups);
}

void Table::SkillLevel::Release()
{
	// Both maps go, so that KeyToGroup cannot answer from an index that was released.
	_hashtable.clear();
	_groups.clear();
}

const std::vector<const TableSkillLevelData*>* Table::SkillLevel::GetDatas(std::string_view skillKey)
{
	return FindIn(_hashtable, skillKey);
}

const TableSkillLevelData* Table::SkillLevel::GetData(std::string_view skillKey, int level)
{
	return AtPosition(GetDatas(skillKey), level);
}

std::string Table::SkillLevel::KeyToGroup(std::string_view key)
{
	const auto* group = FindIn(_groups, key);
	return group ? *group : std::string();
}

void Table::UserLevel::Init()
{
	std::vector<const TableUserLevelData*> rows;
	if (const auto* dictionary = GetDictionary())
		for (const auto& [key, row] : *dictionary)
			rows.push_back(&row);
	// Assigning the finished list replaces an earlier one, so Init can be repeated. If the table
	// could not be loaded the list is present but empty.
	datas = std::move(rows);
}

const TableUserLevelData* Table::UserLevel::GetData(int level)
{
	// AtPosition takes a pointer to the list, hence &*; the test before it avoids dereferencing an
	// empty optional.
	return datas ? AtPosition(&*datas, level) : nullptr;
}

} // namespace Korvo::Table
