#pragma once

#include <functional>
#include <string>

#include "Korvo/Template/Rewards/UIBaseRewardElement.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvo::UI
{

/// The template reward widget: a coloured badge of the reward's kind, its name and amount, and
/// a click that runs the callback its owner set after entering it.
class ExampleUIRewardElement : public UIBaseRewardElement
{
public:
	std::function<void()> onClick;
	Engine::Ref<Engine::Image> imageIcon;
	Engine::Ref<Engine::Text> textName;
	Engine::Ref<Engine::Text> textAmount;

	/// Shows the reward (an empty badge without one) and clears the click callback.
	void OnEnter(const ExampleRewardData* reward) override;
	void SetClickCallback(std::function<void()> action) { onClick = std::move(action); }
	void OnClick()
	{
		if (onClick)
			onClick();
	}

	/// The name shown for a kind of reward.
	static std::string KindName(Demo::RewardType type);
	/// The badge colour of a kind of reward.
	static Engine::Color KindColour(Demo::RewardType type);
};

} // namespace Korvo::UI
