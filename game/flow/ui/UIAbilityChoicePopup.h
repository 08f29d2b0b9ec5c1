#pragma once

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "game/flow/run/ChooseAbility.h"
#include "game/flow/ui/BaseUIPopup.h"
#include "game/flow/ui/UIAbilityChoiceElement.h"
#include "game/flow/ui/UIStatus.h"

class AbilityData;

/// The level-up choice: up to three ability cards (its parameter, a std::vector<AbilityData*>),
/// the skills and stats held, and a reroll while the run has any left. The game stands still
/// while it is up; the time the player takes is measured on real time. Clicking a card takes the
/// ability's next level, reports it and closes the popup. With nothing to offer it closes at once.
class UIAbilityChoicePopup : public BaseUIPopup
{
public:
	/// Rerolls a run starts with.
	static constexpr int kRerollsPerRun = 3;

	std::vector<Engine::Ref<UIAbilityChoiceElement>> uiElements;
	Engine::Ref<UIStatus> uiStatusSkill;
	Engine::Ref<UIStatus> uiStatusStats;
	Engine::Ref<Engine::GameObject> rerollButton;
	Engine::Ref<Engine::Text> rerollText;
	/// Called once when the popup closes.
	std::function<void()> onClose;
	/// Real seconds the popup has been up, in tenths begun.
	float itemSelectTimeSpan = 0.0f;

	void Initialize() override;
	void Release() override;

	/// Spends a reroll of the run and deals new cards; nothing without rerolls left.
	void OnRerollClick();
	/// Takes the chosen card's ability, reports the choice and closes.
	void HandleOnChooseAbility(const ChooseAbility& message);
	/// Shows the reroll button while rerolls are left, and how many.
	void Refresh();

	/// Adds 0.1 at once and after every 0.1 s of real time: the tenths of a second begun.
	static Engine::Routine SelectionTimer(float& seconds);
	/// "Reroll ({0}/3)" with the rerolls left.
	static std::string RerollText(int rerollsLeft);

private:
	/// Shows the cards; false, closing the popup, when there are none to choose from.
	bool DealCards(const std::vector<::AbilityData*>* cards);
};
