// Korvo/DB: the table model, the game's tables (generated row classes) and the localisation table.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/TableAbilityData.h"
#include "Korvo/DB/TableAbilityLevelData.h"
#include "Korvo/DB/TableAccessor.h"
#include "Korvo/DB/TableActiveAbilityData.h"
#include "Korvo/DB/TableBuffData.h"
#include "Korvo/DB/TableChoiceData.h"
#include "Korvo/DB/TableDefineData.h"
#include "Korvo/DB/TableEnemyLevelData.h"
#include "Korvo/DB/TableItemData.h"
#include "Korvo/DB/TableProjectileData.h"
#include "Korvo/DB/TableRetryBoosterData.h"
#include "Korvo/DB/TableRoomData.h"
#include "Korvo/DB/TableSkillData.h"
#include "Korvo/DB/TableSkillLevelData.h"
#include "Korvo/DB/TableSpawnLevelData.h"
#include "Korvo/DB/TableStatsData.h"
#include "Korvo/DB/TableUnitData.h"
#include "Korvo/DB/TableUpgradeData.h"
#include "Korvo/DB/TableUserLevelData.h"
#include "Korvo/DB/TableWeaponData.h"

namespace Korvo::Table
{

/// The static entry to the game's 19 tables, one nested accessor per table. Lookups by key load their table on
/// first use; lookups by 1-based position need the indexes that Init builds at start-up (before it they answer
/// null). Main thread only.
class Table
{
public:
	/// Builds the position indexes, loading Room, Ability, AbilityLevel, UserLevel and SkillLevel on the way.
	static void Init();
	/// The floatValue / intValue of a Define row; 0 (after the miss warning) for a key the table lacks.
	static float AsFloat(std::string_view key);
	static int AsInt(std::string_view key);
	/// Drops every cached table and index, so that the next use loads the assets again (tools and tests).
	static void Unload();

	class Ability : public TableAccessor<TableAbilityData>
	{
	public:
		static void Init();
		static void Release();
		/// The group has an ability list holding the key; false for a group without one (such as 0).
		static bool Equals(int groupId, std::string_view abilityKey);

	private:
		static inline std::map<int, std::vector<std::string>> _groups;
	};

	class AbilityLevel : public TableAccessor<TableAbilityLevelData>
	{
	public:
		using TableAccessor::GetData;
		static void Init();
		static void Release();
		/// The level rows of an ability in row order, or null when it has none.
		static const std::vector<const TableAbilityLevelData*>* GetDatas(std::string_view abilityKey);
		/// The ability's row at the 1-based level, or null.
		static const TableAbilityLevelData* GetData(std::string_view abilityKey, int level);
		/// The ability a level-row key belongs to; empty text for a key that is no level row.
		static std::string GetSkillKey(std::string_view key);
		/// level >= the ability's number of levels; true for an ability without levels, which cannot rise.
		static bool IsMaxLevel(std::string_view key, int level);

	private:
		static inline std::map<std::string, std::vector<const TableAbilityLevelData*>, std::less<>> _hashtable;
		static inline std::map<std::string, std::string, std::less<>> _groups;
	};

	class ActiveAbility : public TableAccessor<TableActiveAbilityData>
	{
	private:
		using TableAccessor::Contains;
	};

	class Buff : public TableAccessor<TableBuffData>
	{
	};
	class Choice : public TableAccessor<TableChoiceData>
	{
	};
	class Define : public TableAccessor<TableDefineData>
	{
	};
	class EnemyLevel : public TableAccessor<TableEnemyLevelData>
	{
	};
	class Item : public TableAccessor<TableItemData>
	{
	};
	class Projectile : public TableAccessor<TableProjectileData>
	{
	};
	class RetryBooster : public TableAccessor<TableRetryBoosterData>
	{
	};

	class Room : public TableAccessor<TableRoomData>
	{
	public:
		using TableAccessor::GetData;
		static void Init();
		static void Release();
		/// The rooms of a chapter in row order, or null when it has none.
		static const std::vector<const TableRoomData*>* GetDatas(int chapter);
		/// Room n of a chapter is the chapter's n-th row; null outside 1..count.
		static const TableRoomData* GetData(int chapter, int roomNumber);
		static bool Exists(int chapter);
		/// room >= the chapter's number of rooms; true for a chapter without rooms.
		static bool IsLastRoom(int chapter, int room);

	private:
		static inline std::map<int, std::vector<const TableRoomData*>> _hashtable;
	};

	class Skill : public TableAccessor<TableSkillData>
	{
	};

	class SkillLevel : public TableAccessor<TableSkillLevelData>
	{
	public:
		using TableAccessor::GetData;
		static void Init();
		static void Release();
		static const std::vector<const TableSkillLevelData*>* GetDatas(std::string_view skillKey);
		static const TableSkillLevelData* GetData(std::string_view skillKey, int level);
		/// The skill a level-row key belongs to; empty text for a key that is no level row.
		static std::string KeyToGroup(std::string_view key);

	private:
		static inline std::map<std::string, std::vector<const TableSkillLevelData*>, std::less<>> _hashtable;
		static inline std::map<std::string, std::string, std::less<>> _groups;
	};

	class SpawnLevel : public TableAccessor<TableSpawnLevelData>
	{
	};
	class Stats : public TableAccessor<TableStatsData>
	{
	};
	class Unit : public TableAccessor<TableUnitData>
	{
	};
	class Upgrade : public TableAccessor<TableUpgradeData>
	{
	};

	class UserLevel : public TableAccessor<TableUserLevelData>
	{
	public:
		using TableAccessor::GetData;
		static void Init();
		/// Level n is the n-th row; null outside 1..count and before Init.
		static const TableUserLevelData* GetData(int level);

	private:
		friend class Table;
		static inline std::optional<std::vector<const TableUserLevelData*>> datas;
	};

	class Weapon : public TableAccessor<TableWeaponData>
	{
	};
};

} // namespace Korvo::Table
