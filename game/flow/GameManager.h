#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/AbilityType.h"
#include "Korvo/DB/ActiveCondition.h"
#include "Korvo/MonoSingleton.h"
#include "engine/Routine.h"
#include "game/combat/AbilityData.h"
#include "game/combat/Team.h"
#include "game/flow/IntPrefs.h"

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
	bool IsSelecting() const { return m_levelUp.IsRunning(); }

	/// A fresh run: level 1, no experience, a level-0 record for every Ability row.
	void Initialize();
	void Release();

	AbilityData* GetAbilityData(std::string_view key);
	/// The slot list of a type; "Weapon type is not supported!" for any type but Skill and Stats.
	std::vector<AbilityData*>& GetStatusAbilityDatas(AbilityType type);
	/// The record's slot list has room for it, or holds it already.
	bool CanAddAtSlot(AbilityData* data);
	void AddAbilityDataAtSlot(AbilityData* data);
	void AddAbilityDataAtSlot(std::string_view key);
	/// Takes one level of an ability for the hero tagged "Player".
	void LevelUpAbility(std::string_view key);
	/// Takes one level of an ability for a unit: slot, level, group id, then its skill or stats.
	void LevelUpAbility(std::string_view key, UnitActor* unit);
	/// Some held group id's ability list holds the key.
	bool EqualsGroup(std::string_view key) const;

	/// Up to three different cards, drawn by the weights of their next levels.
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

	/// Opens the choice of one level's cards and returns the wait for its end. Installed by the
	/// ability choice popup; while none is installed the first card is taken at once.
	using ChoiceOpener = std::function<Engine::Routine(std::vector<AbilityData*> cards)>;
	static inline ChoiceOpener openChoice;

protected:
	void Awake() override;
	bool WantsUpdates() const override { return false; }

private:
	Engine::Routine LevelUpRoutine();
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
};
