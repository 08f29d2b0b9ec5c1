#pragma once

#include <memory>
#include <vector>

#include "Korvo/Template/Popups/ExampleUIPopupParam.h"
#include "Korvo/Template/Rewards/ExampleRewardEx.h"

namespace Korvo::UI
{

/// The record of the reward popup: the rewards it shows, granted once when it closes (by any
/// button or the back key).
class ExampleUIRewardPopupParam : public ExampleUIPopupParam<ExampleUIRewardPopupParam>
{
public:
	using Reward = std::shared_ptr<ExampleRewardData>;
	/// Replaced by the model with the single or the multi template.
	static constexpr const char* kTemplateName = "TemplateUIRewardPopup";
	static constexpr bool kLockClose = false;

	std::vector<Reward> Rewards;

	using UIBasePopupParam<ExampleUIRewardPopupParam>::Create;
	static std::shared_ptr<ExampleUIRewardPopupParam> Create(Reward reward)
	{
		auto record = Create();
		if (reward)
			record->Rewards.push_back(std::move(reward));
		return record;
	}
	static std::shared_ptr<ExampleUIRewardPopupParam> Create(const std::vector<Reward>& rewards)
	{
		auto record = Create();
		for (const Reward& reward : rewards)
			if (reward)
				record->Rewards.push_back(reward);
		return record;
	}

protected:
	void OnInitialize() override { Rewards.clear(); }
	/// Grants, then lets the rewards go, so a second exit grants nothing.
	void OnExitRecord() override
	{
		const std::vector<Reward> granted = std::move(Rewards);
		Rewards.clear();
		ExampleRewardEx::ToUserData(granted);
	}
};

} // namespace Korvo::UI
