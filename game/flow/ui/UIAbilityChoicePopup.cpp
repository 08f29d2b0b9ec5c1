/*
 * Runs the level-up choice from dealing the cards to closing. Initialize pauses the game, listens
 * for ChooseAbility, deals the cards and starts the real-time timer; a reroll deals again through
 * the same DealCards. The card's message ends in HandleOnChooseAbility, which levels the ability
 * and asks UIPopupManager to close, and Release then undoes the setup.
 */
#include "game/flow/ui/UIAbilityChoicePopup.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"
#include "game/combat/skills/AbilityData.h"
#include "game/flow/analytics/FTUE.h"
#include "game/flow/analytics/LOG.h"
#include "game/flow/analytics/LOG_VALUES.h"
#include "game/flow/run/EventManager.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/ui/UIPopupManager.h"

void UIAbilityChoicePopup::Initialize()
{
	// Pause and listener come before the cards are dealt, because an empty deal closes the popup
	// from here and Release then gives both back.
	PauseGame();
	EventManager::AddListener(this, &UIAbilityChoicePopup::HandleOnChooseAbility);
	if (!DealCards(ParamAs<std::vector<::AbilityData*>>()))
		return;
	if (uiStatusSkill)
		uiStatusSkill->Init(AbilityType::Skill);
	if (uiStatusStats)
		uiStatusStats->Init(AbilityType::Stats);
	itemSelectTimeSpan = 0.0f;
	// The timer writes straight into the member through a reference, so the popup must outlive the
	// routine; Release stops it.
	StartCoroutine(SelectionTimer(itemSelectTimeSpan));
	Refresh();
}

bool UIAbilityChoicePopup::DealCards(const std::vector<::AbilityData*>* cards)
{
	UIAbilityChoiceElement::InitAll(uiElements, cards);
	if (cards && !cards->empty())
		return true;
	// No card and nothing a reroll could change: a popup left up would hold the game paused for good.
	Engine::Log::Warning("UIAbilityChoicePopup: no ability to offer; the level is taken without a choice");
	if (UIPopupManager* popups = UIPopupManager::Instance())
		popups->ClosePopup<UIAbilityChoicePopup>();
	return false;
}

void UIAbilityChoicePopup::Release()
{
	// The callback is emptied before it runs, so a second Release, even one made from inside it,
	// finds nothing to call.
	if (onClose)
		std::exchange(onClose, nullptr)();
	ResumeGame();
	EventManager::RemoveListener(this, &UIAbilityChoicePopup::HandleOnChooseAbility);
	StopAllCoroutines();
}

Engine::Routine UIAbilityChoicePopup::SelectionTimer(float& seconds)
{
	// Each tenth is waited for from the start, not from the frame the last one was seen in, so
	// frames that end between two tenths add no lag.
	const double start = Engine::Time::RealtimeSinceStartup();
	for (int tenths = 1;; ++tenths)
	{
		seconds = tenths * 0.1f;
		// If the first wait ends at 0.13 s, the value becomes 0.2 and the next wait lasts 0.07 s,
		// not 0.1 s. The loop has no end of its own.
		co_await Engine::WaitRealSeconds(start + tenths * 0.1 - Engine::Time::RealtimeSinceStartup());
	}
}

std::string UIAbilityChoicePopup::RerollText(int rerollsLeft)
{
	return "Reroll (" + std::to_string(rerollsLeft) + "/" + std::to_string(kRerollsPerRun) + ")";
}

void UIAbilityChoicePopup::Refresh()
{
	GameManager* manager = GameManager::Instance();
	// Without a manager there is nothing to spend, so the button is hidden and the text shows 0.
	const int left = manager ? manager->Reroll : 0;
	if (rerollButton)
		rerollButton->SetActive(left > 0);
	if (rerollText)
		rerollText->SetText(RerollText(left));
}

void UIAbilityChoicePopup::OnRerollClick()
{
	GameManager* manager = GameManager::Instance();
	if (!manager || manager->Reroll <= 0)
		return;
	--manager->Reroll;
	// Counted after the decrement, so the first reroll of a run that starts with 3 reports 3 - 2 =
	// 1.
	LOG::PLAYER_REROLL(LOG::CURRENT_CHAPTER_NUMBER(), LOG::CURRENT_ROOM_NUMBER(), LOG::PLAYER_CURRENT_LEVEL(),
	                   kRerollsPerRun - manager->Reroll);
	const std::vector<::AbilityData*> cards = manager->GetRecommendAbilities();
	// An empty deal has already asked for the popup to close, so there is nothing left to refresh.
	if (DealCards(&cards))
		Refresh();
}

void UIAbilityChoicePopup::HandleOnChooseAbility(const ChooseAbility& message)
{
	GameManager* manager = GameManager::Instance();
	::AbilityData* record = message.abilityData;
	// A card whose ability could not be taken closes the choice too, but reports no choice made.
	if (manager && record && manager->LevelUpAbility(record->Key))
	{
		FTUE::REPORT_IF_FIRST(LOG_VALUES::_07_First_Skill_Selected);
		const auto* row = record->TableAbilityData();
		// The index is reported counting from 1, and a record without a table row gets an empty
		// name.
		LOG::PLAYER_LEVELED_UP(LOG::PLAYER_CURRENT_LEVEL(), LOG::CURRENT_CHAPTER_NUMBER(), LOG::CURRENT_ROOM_NUMBER(),
		                       LOG::ITEM_CATEGORY(row), row ? row->logName() : std::string(), record->Level,
		                       message.selectedIndex + 1, message.selecableCount, LOG::IS_BOOSTER_EARNED(),
		                       itemSelectTimeSpan);
	}
	if (UIPopupManager* popups = UIPopupManager::Instance())
		popups->ClosePopup<UIAbilityChoicePopup>();
}
