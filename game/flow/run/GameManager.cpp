/*
 * Holds what the hero earns in a run and turns experience into abilities. Experience set through
 * UserExp may start the level-up routine, which pays for a level, draws cards by weight and waits
 * for the choice before it looks at the experience again. LevelUpAbility files a taken record in
 * its slot list, raises its level and hands the skill or stats to the unit. One map owns the
 * records; the slot lists and drawn cards merely point into it, so they are valid from Initialize
 * until the next Release.
 */
#include "game/flow/run/GameManager.h"

#include <algorithm>
#include <cmath>

#include "Korvo/DB/Table.h"
#include "Korvo/Util/ListExtensions.h"
#include "Korvo/Util/Util.h"
#include "engine/Log.h"
#include "engine/platform/PreferencesTransaction.h"
#include "game/combat/common/IRunBridge.h"
#include "game/combat/common/UtilRandom.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UtilPlayer.h"
#include "game/combat/units/UtilUnit.h"
#include "game/flow/analytics/FTUE.h"
#include "game/flow/analytics/LOG.h"
#include "game/flow/analytics/LOG_VALUES.h"
#include "game/flow/analytics/USER_PROPERTY.h"
#include "game/flow/run/GameSystem.h"
#include "game/flow/save/PersistentData.h"
#include "game/flow/ui/UIAbilityChoicePopup.h"
#include "game/flow/ui/UIPopupManager.h"

namespace
{
constexpr std::string_view kPlayerTag = "Player";

// A refusal is logged here, so callers just return.
bool IsSlotType(AbilityType type)
{
	if (type == AbilityType::Skill || type == AbilityType::Stats)
		return true;
	Engine::Log::Error("Weapon type is not supported!");
	return false;
}
} // namespace

// The saved values are empty optionals until this has run. UserExp dereferences Chapter without a
// check, so no experience may be set before it.
void GameManager::Awake()
{
	Korvo::MonoSingleton<GameManager>::Awake();
	Chapter.emplace("user.chapter", 1);
	Gold.emplace("user.gold", 0);
	DamageLevel.emplace("user.damageLv", 0);
	HealthLevel.emplace("user.healthLv", 0);
	AtkItvLevel.emplace("user.atkItvLv", 0);
}

GameSetting* GameManager::Setting()
{
	GameManager* manager = Instance();
	return manager ? manager->setting : nullptr;
}

void GameManager::UserLevel(int level)
{
	userLevel = level;
	FireHeroSkills(ActiveCondition::ConditionLevelUp);
}

// The value is stored before the check, so a gain made while a choice is open is not lost: the
// running loop tests it on its next turn. In the last room the experience still adds up, but no
// level-up starts.
void GameManager::UserExp(float exp)
{
	userExp = exp;
	if (!Korvo::Table::Table::Room::IsLastRoom(*Chapter, RoomNumber) && !IsSelecting())
	{
		// A routine that ends in its first step leaves an empty handle, so the next gain can
		// start it again.
		m_levelUpStarting = true;
		m_levelUp = StartCoroutine(LevelUpRoutine());
		m_levelUpStarting = false;
	}
	// Comes after the routine's first step, so the hero's experience skills already see the new
	// level.
	if (applyExpGetCondition)
		FireHeroSkills(ActiveCondition::ConditionExpGet);
}

void GameManager::FireHeroSkills(ActiveCondition condition)
{
	GameSystem* system = GameSystem::Instance();
	if (system && system->Player())
		system->Player()->UseActiveSkill(condition, nullptr);
}

Engine::Routine GameManager::LevelUpRoutine()
{
	// Several levels reached by one gain open one choice each, one after the other; what is
	// gained meanwhile is taken by the same loop.
	while (userExp >= UtilPlayer::FindNeedExp(userLevel))
	{
		// The price is that of the level being left, so it is paid before the level rises. If
		// level 1 needed 10 and level 2 needed 15, 30 experience would open two choices and leave
		// 5 at level 3. The field is written directly, because going through UserExp would fire
		// the experience-gain skills for a payment.
		userExp -= UtilPlayer::FindNeedExp(userLevel);
		UserLevel(userLevel + 1);
		{
			// The block ends the transaction before the wait below, so it does not stay open while
			// the player chooses.
			Engine::PreferencesTransaction transaction;
			if (userLevel > PersistentData::HIGHEST_INGAME_LEVEL())
			{
				PersistentData::HIGHEST_INGAME_LEVEL(userLevel);
				USER_PROPERTY::HIGHEST_INGAME_LEVEL(userLevel);
			}
			FTUE::REPORT_IF_FIRST(LOG_VALUES::_06_First_Level_Up);
		}
		std::vector<AbilityData*> cards = GetRecommendAbilities();
		// With nothing left to offer, the level passes without a choice. Choose relies on this
		// check, as its fallback reads the first card.
		if (!cards.empty())
			co_await Choose(std::move(cards));
	}
}

// The cards are taken by value so that the routine keeps its own list across the wait.
Engine::Routine GameManager::Choose(std::vector<AbilityData*> cards)
{
	UIPopupManager* popups = UIPopupManager::Instance();
	UIAbilityChoicePopup* popup = popups ? popups->OpenPopup<UIAbilityChoicePopup>(cards) : nullptr;
	if (!popup)
	{
		Engine::Log::Error("GameManager: the ability choice cannot open; " + cards.front()->Key + " is taken");
		LevelUpAbility(cards.front()->Key);
		co_return;
	}
	popup->Focus();
	co_await popup->WaitForCloseOperation();
}

// Release goes first: it stops a level-up routine still holding cards of the old records and
// empties the map, so that each table row gets a new record below. Calling this again therefore
// restarts the run's progression.
void GameManager::Initialize()
{
	Release();
	Reroll = UIAbilityChoicePopup::kRerollsPerRun;
	m_kills.clear();
	m_killGroup.clear();
	// Read through the scene's manager, so that a reloaded scene never reads a destroyed one.
	LOG::SetRunValueSources(
	    []
	    {
		    GameManager* manager = Instance();
		    return manager ? manager->userLevel : 0;
	    },
	    []
	    {
		    GameManager* manager = Instance();
		    const auto* room = IRunBridge::Current().CurrentRoom();
		    // The current room's row comes first; while there is none the manager's room counter
		    // is used, and without a manager 0.
		    return room ? room->level() : manager ? manager->RoomNumber : 0;
	    });
	UserLevel(1);
	UserExp(0.0f);
	if (const auto* table = Korvo::Table::Table::Ability::Dictionary())
		for (const auto& [key, row] : *table)
			m_abilities.emplace(key, std::make_unique<AbilityData>(key));
}

// The routine is stopped before the records go, because its cards point at them. Any AbilityData
// pointer handed out earlier is dangling afterwards. Level, experience and kill counts are left as
// they are until Initialize resets them.
void GameManager::Release()
{
	StopCoroutine(m_levelUp);
	m_levelUp = {};
	m_skillAbilityDatas.clear();
	m_statsAbilityDatas.clear();
	m_abilities.clear();
	m_groupIds.clear();
}

// Null for an unknown key, and for any key before Initialize has filled the map.
AbilityData* GameManager::GetAbilityData(std::string_view key)
{
	const auto found = m_abilities.find(key);
	return found == m_abilities.end() ? nullptr : found->second.get();
}

std::vector<AbilityData*>& GameManager::GetStatusAbilityDatas(AbilityType type)
{
	// Static, so the returned reference stays valid, and emptied on each refusal, so that nothing
	// one caller adds to it is seen by the next.
	static std::vector<AbilityData*> none;
	if (!IsSlotType(type))
		return none = {};
	return type == AbilityType::Skill ? m_skillAbilityDatas : m_statsAbilityDatas;
}

bool GameManager::CanAddAtSlot(AbilityData* data)
{
	const auto* row = data->TableAbilityData();
	if (!row || !IsSlotType(row->type()))
		return false;
	const std::vector<AbilityData*>& slots = GetStatusAbilityDatas(row->type());
	// A held ability needs no new slot. With five skills held a sixth is refused, while those five
	// can still rise.
	return static_cast<int>(slots.size()) < kSlotCount || std::ranges::find(slots, data) != slots.end();
}

void GameManager::AddAbilityDataAtSlot(AbilityData* data)
{
	const auto* row = data->TableAbilityData();
	if (!row || !IsSlotType(row->type()))
		return;
	std::vector<AbilityData*>& slots = GetStatusAbilityDatas(row->type());
	if (std::ranges::find(slots, data) == slots.end())
		slots.push_back(data);
}

void GameManager::AddAbilityDataAtSlot(std::string_view key)
{
	AbilityData* data = GetAbilityData(key);
	if (data && std::ranges::find(m_skillAbilityDatas, data) == m_skillAbilityDatas.end())
		m_skillAbilityDatas.push_back(data);
}

// Without a unit tagged as the player the level is still taken; just the effect on the unit is
// left out.
bool GameManager::LevelUpAbility(std::string_view key)
{
	UnitManager* units = UnitManager::Instance();
	return LevelUpAbility(key, units ? units->FindUnitWith(kPlayerTag) : nullptr);
}

bool GameManager::IsGroupHeld(const Korvo::Table::TableAbilityData& row) const
{
	return row.groupId() != 0 && std::ranges::find(m_groupIds, row.groupId()) != m_groupIds.end();
}

// The checks come before the first change, so a refusal leaves slot, level and group ids alone.
// The slot limit and the maximum level are not among them: callers that need those ask CanLevelUp
// first.
bool GameManager::LevelUpAbility(std::string_view key, UnitActor* unit)
{
	AbilityData* data = GetAbilityData(key);
	const auto* row = data ? data->TableAbilityData() : nullptr;
	if (!row || IsGroupHeld(*row) || !IsSlotType(row->type()))
		return false;
	AddAbilityDataAtSlot(data);
	data->AddLevel();
	// An ungrouped ability stores 0, which IsGroupHeld ignores, so it can be taken again. A group
	// such as 7 is blocked from here on, for this ability's own further levels too.
	m_groupIds.push_back(row->groupId());
	if (row->type() == AbilityType::Skill)
	{
		// Read after AddLevel, so this is the row of the level just taken.
		const auto* level = data->TableAbilityLevelData();
		if (unit && level)
			unit->AddActiveSkill(Korvo::Table::Table::SkillLevel::KeyToGroup(level->skill()), data->Level);
	}
	else
		UpdateStatsAbility(data, unit);
	return true;
}

// Expects the record's level to be raised already. Going from 2 to 3 it takes off the bundle of
// level 2 and puts on that of level 3; without the removal the bundles would pile up. On the first
// level it looks for a level 0 row and removes nothing if there is none.
void GameManager::UpdateStatsAbility(AbilityData* data, UnitActor* unit)
{
	if (!UtilUnit::IsValid(unit))
		return;
	if (const auto* previous = data->GetTableAbilityLevelData(data->Level - 1))
		unit->RemoveStatsModifier(previous->stats());
	const auto* level = data->TableAbilityLevelData();
	const auto* stats = level ? level->TableStatsData() : nullptr;
	if (stats && stats->Modifiers())
		unit->AddStatsModifier(*stats->Modifiers());
	unit->UpdateStatsEffect(false);
}

bool GameManager::EqualsGroup(std::string_view key) const
{
	return std::ranges::any_of(m_groupIds, [key](int id) { return Korvo::Table::Table::Ability::Equals(id, key); });
}

// The record map is sorted by key, so the table is walked instead to get its own order.
std::vector<AbilityData*> GameManager::OrderedAbilities()
{
	std::vector<AbilityData*> ordered;
	if (const auto* table = Korvo::Table::Table::Ability::Dictionary())
		for (const auto& [key, row] : *table)
			if (AbilityData* data = GetAbilityData(key))
				ordered.push_back(data);
	return ordered;
}

bool GameManager::CanLevelUp(AbilityData* data)
{
	const auto* row = data ? data->TableAbilityData() : nullptr;
	// The slot check stands last because it logs an error for a type without slots.
	return row && !data->IsMaxLevel() && !IsGroupHeld(*row) && CanAddAtSlot(data);
}

// A missing next level counts as weight 0, which keeps it out of the draw.
float GameManager::NextLevelWeight(const AbilityData& data) const
{
	const auto* next = data.GetTableAbilityLevelData(data.Level + 1);
	return next ? next->weight() : 0.0f;
}

std::vector<AbilityData*> GameManager::GetRecommendAbilities()
{
	// Only cards that can be taken: a card whose choice would change nothing wastes the level.
	std::vector<AbilityData*> candidates;
	for (AbilityData* data : OrderedAbilities())
		if (CanLevelUp(data) && NextLevelWeight(*data) > 0.0f)
			candidates.push_back(data);
	std::vector<AbilityData*> cards;
	while (static_cast<int>(cards.size()) < kCardCount && !candidates.empty())
	{
		// Rebuilt for each card: a drawn candidate leaves the list, so it cannot come twice and
		// the others share the chance anew. Weights and candidates must keep the same order, as
		// the drawn index is used on the candidates.
		std::vector<float> weights;
		for (AbilityData* data : candidates)
			weights.push_back(NextLevelWeight(*data));
		const auto pick = candidates.begin() + UtilRandom::Range(weights);
		cards.push_back(*pick);
		candidates.erase(pick);
	}
	return cards;
}

std::vector<AbilityData*> GameManager::GetRecommendAbilities(bool applyForce)
{
	std::vector<AbilityData*> shuffled = OrderedAbilities();
	Korvo::ListExtensions::Shuffle(shuffled);
	std::vector<AbilityData*> cards;
	// The lookup uses one less than the current level: at level 2 it asks for 1. Without a row
	// there are no forced cards.
	const auto* levelRow = Korvo::Table::Table::UserLevel::GetData(userLevel - 1);
	if (applyForce && levelRow)
		for (const std::string& key : levelRow->forcedAbilities())
		{
			AbilityData* data = GetAbilityData(key);
			if (!data || data->IsMaxLevel() || static_cast<int>(cards.size()) >= kCardCount)
				continue;
			cards.push_back(data);
			// Taken out of the shuffled list so that the fill below does not offer it a second
			// time.
			std::erase(shuffled, data);
		}
	for (AbilityData* data : shuffled)
		if (static_cast<int>(cards.size()) < kCardCount && !data->IsMaxLevel() && CanAddAtSlot(data))
			cards.push_back(data);
	// Shown by descending type value, then by descending key, so the shuffle decides which cards
	// appear but not their order.
	std::ranges::sort(cards,
	                  [](AbilityData* a, AbilityData* b)
	                  {
		                  const int typeA = static_cast<int>(a->TableAbilityData()->type());
		                  const int typeB = static_cast<int>(b->TableAbilityData()->type());
		                  return typeA != typeB ? typeA > typeB : a->Key > b->Key;
	                  });
	return cards;
}

std::vector<AbilityData*> GameManager::GetRecommendSpecialAbilities(int roomNumber)
{
	std::vector<AbilityData*> candidates;
	// In these two rooms a skill must carry the same room number, and held groups are not looked
	// at.
	const bool specialRoom = roomNumber == 5 || roomNumber == 10;
	for (AbilityData* data : OrderedAbilities())
	{
		const auto* row = data->TableAbilityData();
		if (row->type() != AbilityType::Skill)
			continue;
		const bool wanted =
		    specialRoom ? row->roomNumber() == roomNumber
		                : row->roomNumber() == 0 && std::ranges::find(m_groupIds, row->groupId()) == m_groupIds.end();
		if (wanted)
			candidates.push_back(data);
	}
	Korvo::ListExtensions::Shuffle(candidates);
	std::vector<AbilityData*> cards;
	for (AbilityData* data : candidates)
		if (static_cast<int>(cards.size()) < kCardCount && !data->IsMaxLevel())
			cards.push_back(data);
	return cards;
}

void GameManager::AddKillCount(Team team, int count)
{
	m_kills[team] += count;
}

// Kept apart from the team's total, which this does not touch; a caller that wants both counts
// adds to both.
void GameManager::AddKillCount(Team team, std::string_view roomKey, int amount)
{
	auto& rooms = m_killGroup[team];
	auto found = rooms.find(roomKey);
	if (found == rooms.end())
		found = rooms.emplace(std::string(roomKey), 0).first;
	found->second += amount;
}

int GameManager::GetKillCount(Team team) const
{
	const auto found = m_kills.find(team);
	return found == m_kills.end() ? 0 : found->second;
}

// Asking for a room without kills enters it with 0, which is why this cannot be const.
int GameManager::GetKillCount(Team team, std::string_view roomKey)
{
	auto& rooms = m_killGroup[team];
	auto found = rooms.find(roomKey);
	if (found == rooms.end())
		found = rooms.emplace(std::string(roomKey), 0).first;
	return found->second;
}

std::string GameManager::GetRoomTakenDamageRatioString() const
{
	UnitManager* units = UnitManager::Instance();
	UnitActor* hero = units ? units->FindUnitWith(kPlayerTag) : nullptr;
	if (!hero)
		return "UnitNotFound";
	const float health = hero->stats.Health().Value();
	// With 200 Health and 37 damage the share is 18.5, floored to 18 and snapped to "15%". Health
	// of 0 gives "0%" instead of a division by zero.
	const float percent = health > 0.0f ? static_cast<float>(roomTakenDamage) / health * 100.0f : 0.0f;
	return std::to_string(Korvo::Util::Snap(static_cast<int>(std::floor(percent)), 5)) + "%";
}
