#pragma once

#include "Korvo/Template/Rewards/ExampleUIRewardElement.h"
#include "Korvo/Template/Rewards/ExampleUIRewardPopupView.h"

namespace Korvo::UI
{

/// The reward popup for one reward (or none: the element stays empty).
class ExampleUIRewardSinglePopupView : public ExampleUIRewardPopupView
{
public:
	Engine::Ref<ExampleUIRewardElement> rewardElement;

	void OnRefresh() override
	{
		ExampleUIRewardPopupView::OnRefresh();
		if (ExampleUIRewardElement* element = rewardElement.Get())
			element->OnEnter(Model() ? Model()->RewardAt(0) : nullptr);
	}
};

} // namespace Korvo::UI
