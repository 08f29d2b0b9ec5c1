/*
 * Fills a reward widget with the colour, name and amount for a reward's kind, tolerating a missing
 * reward or missing child widgets.
 */
#include "Korvo/Template/Rewards/ExampleUIRewardElement.h"

#include <cmath>

namespace Korvo::UI
{

void ExampleUIRewardElement::OnEnter(const ExampleRewardData* reward)
{
	// Clearing here keeps a reused widget from running the previous reward's callback, so owners
	// must set theirs after each OnEnter.
	onClick = nullptr;
	const Demo::RewardType type = reward ? reward->rewardType : Demo::RewardType::None;
	if (Engine::Image* icon = imageIcon.Get())
		icon->color = KindColour(type);
	// A null reward leaves the name blank, whereas a reward of kind None reads "Nothing"; both get
	// the grey badge.
	if (Engine::Text* name = textName.Get())
		name->text = reward ? KindName(type) : std::string();
	// Rounding down matches what the purses receive: 2.9 shows "x2" and grants 2.
	if (Engine::Text* count = textAmount.Get())
		count->text = reward ? "x" + std::to_string(static_cast<long long>(std::floor(reward->amount))) : std::string();
}

std::string ExampleUIRewardElement::KindName(Demo::RewardType type)
{
	switch (type)
	{
	case Demo::RewardType::Gold:
		return "Gold";
	case Demo::RewardType::Gem:
		return "Gems";
	case Demo::RewardType::Card:
		return "Card";
	case Demo::RewardType::CardBoxA:
		return "Card Box A";
	case Demo::RewardType::CardBoxB:
		return "Card Box B";
	default:
		return "Nothing";
	}
}

Engine::Color ExampleUIRewardElement::KindColour(Demo::RewardType type)
{
	switch (type)
	{
	case Demo::RewardType::Gold:
		return {1.0f, 0.78f, 0.2f, 1.0f};
	case Demo::RewardType::Gem:
		return {0.35f, 0.75f, 1.0f, 1.0f};
	case Demo::RewardType::Card:
		return {0.7f, 0.45f, 0.95f, 1.0f};
	case Demo::RewardType::CardBoxA:
		return {0.95f, 0.45f, 0.35f, 1.0f};
	case Demo::RewardType::CardBoxB:
		return {0.4f, 0.85f, 0.5f, 1.0f};
	default:
		return {0.4f, 0.4f, 0.45f, 1.0f};
	}
}

} // namespace Korvo::UI
