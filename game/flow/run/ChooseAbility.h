#pragma once

#include "game/flow/run/BaseEventMessage.h"

class AbilityData;

/// An ability card was clicked.
class ChooseAbility : public BaseEventMessage
{
public:
	/// The card's position among those offered, from 0.
	int selectedIndex = 0;
	/// How many cards were offered.
	int selecableCount = 0;
	/// The run's record of the offered ability; it belongs to the run and is valid while the
	/// broadcast runs.
	AbilityData* abilityData = nullptr;
};
