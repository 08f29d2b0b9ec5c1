#pragma once

/// The templates of the two ability choice screens, built in code under their template paths:
/// "Prefab/UI/UIAbilityChoicePopup" and "Prefab/UI/UISpecialAbilityChoicePopup". Laid out for
/// the popup canvas's reference resolution of 1080 x 1920 (portrait).
class AbilityChoiceTemplates
{
public:
	/// Card slots of a choice.
	static constexpr int kCardSlots = 3;
	/// Star places of a card: the most levels an ability has.
	static constexpr int kStarPlaces = 6;
	/// Places of a held-ability row: the slots of one kind.
	static constexpr int kStatusPlaces = 5;

	static void Register();
};
