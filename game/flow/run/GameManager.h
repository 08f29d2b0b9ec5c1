// game/flow/run: a run: game manager and system, rooms, locations, progression, message bus, upgrades.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/AbilityType.h"
#include "Korvo/DB/ActiveCondition.h"
#include "Korvo/Singletons/MonoSingleton.h"
#include "engine/Routine.h"
#include "game/combat/common/Team.h"
#include "game/combat/skills/AbilityData.h"
#include "game/flow/save/IntPrefs.h"

class UnitActor;

/// A plain record of input settings; nothing reads it.
struct GameSetting
{
	float dpadDirectionMagnitude = 1.0f;
};

/// The progression of one run: the hero's level and experience with the level-up routine, the
/// ability records and the two slot lists, the card draw, rerolls, kill and damage counters, and
/// the durable progress kept in the device preferences. It goes with the "Game" scene.
class GameManager : public Korvo::MonoSingleton<GameManager>
{
public:
	/// The most abilities of one type (skills, stats) a run can hold.
	static constexpr int kSlotCount = 5;
	/// The most cards one choice offers.
	static constexpr int kCardCount = 3;

	GameSetting* setting = nullptr;
	/// Rerolls left in this run.
	int Reroll = 3;
	int totalTakenDamage = 0;
	/// Damage taken in the current room, from its start.
	int roomTakenDamage = 0;
	std::optional<IntPrefs> Chapter;
	std::optional<IntPrefs> Gold;
	std::optional<IntPrefs> DamageLevel;
	std::optional<IntPrefs> HealthLevel;
	std::optional<IntPrefs> AtkItvLevel;
	/// The 1-based number of the current room in the chapter.
	int RoomNumber = 1;
	/// Damage the hero's side dealt since the statistics overlay last took it.
	int accDamage = 0;
	int userLevel = 1;
	float userExp = 0.0f;
	/// Whether an experience change fires the hero's experience-gain skills.
	bool applyExpGetCondition = true;

	static GameSetting* Setting();

	int UserLevel() const { return userLevel; }
	/// Stores the level and fires the hero's level-up skills.
	void UserLevel(int level);
	float UserExp() const { return userExp; }
	/// Stores the experience, may start the level-up routine, fires the experience-gain skills.
	void UserExp(float exp);
	/// A level-up routine is running (also while it opens its first choice).
	bool IsSelecting() const { return m_levelUpStarting || m_levelUp.IsRunning(); }

	/// A fresh run: level 1, no experience, a level-0 record for every Ability row, no slots,
	/// group ids or kills.
	void Initialize();
	/// Ends the run's level-up routine and forgets the run's records.
	void Release();

	AbilityData* GetAbilityData(std::string_view key);
	/// The slot list of a type; "Weapon type is not supported!" for any type but Skill and Stats.
	std::vector<AbilityData*>& GetStatusAbilityDatas(AbilityType type);
	/// The record's slot list has room for it, or holds it already.
	bool CanAddAtSlot(AbilityData* data);
	void AddAbilityDataAtSlot(AbilityData* data);
	void AddAbilityDataAtSlot(std::string_view key);
	/// Takes one level of an ability for the hero tagged "Player".
	bool LevelUpAbility(std::string_view key);
	/// Takes one level of an ability for a unit: slot, level, group id, then its skill or stats.
	/// False, changing nothing, for an unknown key, an ability of a held group, or a type
	/// without slots.
	bool LevelUpAbility(std::string_view key, UnitActor* unit);
	/// Some held group id's ability list holds the key.
	bool EqualsGroup(std::string_view key) const;
	/// The ability can take its next level: it is known, below its maximum level, not of a held
	/// group, and its slot list has room for it or holds it.
	bool CanLevelUp(AbilityData* data);

	/// Up to three different cards among the abilities that can level up, drawn by the weights
	/// of their next levels; a next level of weight 0 is never offered.
	std::vector<AbilityData*> GetRecommendAbilities();
	/// Forced cards of the level first (with `applyForce`), then shuffled ones, sorted for show.
	std::vector<AbilityData*> GetRecommendAbilities(bool applyForce);
	/// Special skill cards for a room: the room's own in rooms 5 and 10, ungrouped ones elsewhere.
	std::vector<AbilityData*> GetRecommendSpecialAbilities(int roomNumber);

	void AddKillCount(Team team, int count);
	void AddKillCount(Team team, std::string_view roomKey, int amount);
	int GetKillCount(Team team) const;
	int GetKillCount(Team team, std::string_view roomKey);

	/// The share of the hero's Health taken in the current room, floored to 5 %: "15%".
	std::string GetRoomTakenDamageRatioString() const;

protected:
	void Awake() override;
	bool WantsUpdates() const override { return false; }

private:
	Engine::Routine LevelUpRoutine();
	/// Opens the choice of one level's cards and waits until it is gone. Without a popup to open
	/// the first card is taken, so that the level still brings its ability.
	Engine::Routine Choose(std::vector<AbilityData*> cards);
	/// A held ability of the row's group blocks it.
	bool IsGroupHeld(const Korvo::Table::TableAbilityData& row) const;
	float NextLevelWeight(const AbilityData& data) const;
	/// The ability records in Ability table order.
	std::vector<AbilityData*> OrderedAbilities();
	/// Swaps the unit's bundle of the previous level of a stats ability for the new one.
	void UpdateStatsAbility(AbilityData* data, UnitActor* unit);
	static void FireHeroSkills(ActiveCondition condition);

	std::map<Team, int> m_kills;
	std::map<Team, std::map<std::string, int, std::less<>>> m_killGroup;
	std::map<std::string, std::unique_ptr<AbilityData>, std::less<>> m_abilities;
	std::vector<int> m_groupIds;
	std::vector<AbilityData*> m_skillAbilityDatas;
	std::vector<AbilityData*> m_statsAbilityDatas;
	Engine::RoutineHandle m_levelUp;
	/// The level-up routine is in its first step: a gain made from inside it (a level-up skill
	/// that grants experience) must not start a second one, the running loop takes it.
	bool m_levelUpStarting = false;
};
