/*
 * Offers the cards passed as parameter while the game is paused, and closes after a choice. A
 * card's click arrives as a ChooseAbility message; the handler levels the ability up, reports it
 * and asks the manager to close the popup, which leads to Release. Release undoes what Initialize
 * set up: the pause, the listener and the coroutine.
 */
#include "game/flow/ui/UISpecialAbilityChoicePopup.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "game/combat/skills/AbilityData.h"
#include "game/flow/analytics/LOG.h"
#include "game/flow/run/EventManager.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/ui/UIAbilityChoicePopup.h"
#include "game/flow/ui/UIPopupManager.h"

void UISpecialAbilityChoicePopup::Initialize()
{
	PauseGame();
	EventManager::AddListener(this, &UISpecialAbilityChoicePopup::HandleOnChooseAbility);
	const auto* cards = ParamAs<std::vector<::AbilityData*>>();
	UISpecialAbilityChoiceElement::InitAll(uiElements, cards);
	if (!cards || cards->empty())
	{
		// Nothing to choose: it has no other way out.
		Engine::Log::Warning("UISpecialAbilityChoicePopup: no ability to offer");
		// Initialize is still running here, so the manager only marks the popup and calls Release
		// after the return; the pause and the listener are already in place for Release to undo.
		if (UIPopupManager* popups = UIPopupManager::Instance())
			popups->ClosePopup<UISpecialAbilityChoicePopup>();
		return;
	}
	GameManager* manager = GameManager::Instance();
	const int room = manager ? manager->RoomNumber : 0;
	const bool weaponRoom = room == 5 || room == 10;
	if (weaponUpgrade)
		weaponUpgrade->SetActive(weaponRoom);
	if (selectItem)
		selectItem->SetActive(!weaponRoom);
	itemSelectTimeSpan = 0.0f;
	StartCoroutine(UIAbilityChoicePopup::SelectionTimer(itemSelectTimeSpan));
}

void UISpecialAbilityChoicePopup::Release()
{
	// Emptied before the call, so a second Release would not run the callback again.
	if (onClose)
		std::exchange(onClose, nullptr)();
	ResumeGame();
	EventManager::RemoveListener(this, &UISpecialAbilityChoicePopup::HandleOnChooseAbility);
	StopAllCoroutines();
}

void UISpecialAbilityChoicePopup::HandleOnChooseAbility(const ChooseAbility& message)
{
	GameManager* manager = GameManager::Instance();
	::AbilityData* record = message.abilityData;
	if (manager && record && manager->LevelUpAbility(record->Key))
	{
		const auto* row = record->TableAbilityData();
		LOG::PLAYER_ACTIVE_ABILITY_EARNED(row ? row->logName() : std::string(), record->Level,
		                                  message.selectedIndex + 1, message.selecableCount, LOG::IS_FIRST_SESSION(),
		                                  LOG::IS_FIRST_RUN(), LOG::CURRENT_CHAPTER_NUMBER(),
		                                  LOG::CURRENT_ROOM_NUMBER(), LOG::PLAYER_CURRENT_LEVEL(), itemSelectTimeSpan);
	}
	// Closes even when nothing was levelled up, so a vanished record cannot leave the game paused.
	if (UIPopupManager* popups = UIPopupManager::Instance())
		popups->ClosePopup<UISpecialAbilityChoicePopup>();
}
