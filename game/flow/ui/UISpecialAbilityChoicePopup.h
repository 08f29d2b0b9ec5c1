#pragma once

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/flow/run/ChooseAbility.h"
#include "game/flow/ui/BaseUIPopup.h"
#include "game/flow/ui/UISpecialAbilityChoiceElement.h"

/// A one-off offer of active abilities (its parameter, a std::vector<AbilityData*>, as from
/// GameManager::GetRecommendSpecialAbilities): cards without panels, a banner by room, no status
/// rows and no reroll. Nothing in the game opens it yet.
class UISpecialAbilityChoicePopup : public BaseUIPopup
{
public:
	/// The banners: a weapon upgrade in rooms 5 and 10, an item to select elsewhere.
	Engine::Ref<Engine::GameObject> selectItem;
	Engine::Ref<Engine::GameObject> weaponUpgrade;
	std::vector<Engine::Ref<UISpecialAbilityChoiceElement>> uiElements;
	/// Called once when the popup closes.
	std::function<void()> onClose;
	/// Real seconds the popup has been up, in tenths begun.
	float itemSelectTimeSpan = 0.0f;

	void Initialize() override;
	void Release() override;
	/// Takes the chosen card's ability, reports it and closes.
	void HandleOnChooseAbility(const ChooseAbility& message);
};
