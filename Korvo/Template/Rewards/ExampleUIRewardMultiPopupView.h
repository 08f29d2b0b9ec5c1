#pragma once

#include <vector>

#include "Korvo/Template/Rewards/ExampleUIRewardElement.h"
#include "Korvo/Template/Rewards/ExampleUIRewardPopupView.h"
#include "engine/GameObject.h"

namespace Korvo::UI
{

/// The reward popup for several rewards: element i shows reward i; elements past the list hide.
class ExampleUIRewardMultiPopupView : public ExampleUIRewardPopupView
{
public:
	std::vector<Engine::Ref<ExampleUIRewardElement>> rewardElements;

	void OnRefresh() override
	{
		ExampleUIRewardPopupView::OnRefresh();
		for (size_t i = 0; i < rewardElements.size(); ++i)
		{
			ExampleUIRewardElement* element = rewardElements[i].Get();
			if (!element)
				continue;
			const ExampleRewardData* reward = Model() ? Model()->RewardAt(static_cast<int>(i)) : nullptr;
			element->GetGameObject()->SetActive(reward != nullptr);
			if (reward)
				element->OnEnter(reward);
		}
	}
};

} // namespace Korvo::UI
