#pragma once

#include <memory>

#include "Korvo/Template/Popups/ExampleUIPopupModel.h"
#include "Korvo/Template/Rewards/ExampleUIRewardPopupParam.h"

namespace Korvo::UI
{

/// The model of the reward popup: the rewards of its record, and which template shows them
/// (one reward or none: the single template; more: the multi template).
class ExampleUIRewardPopupModel : public ExampleUIPopupModel<ExampleUIRewardPopupParam>
{
public:
	static constexpr const char* kSingleTemplate = "TemplateUIRewardSinglePopup";
	static constexpr const char* kMultiTemplate = "TemplateUIRewardMultiPopup";

	int currentIndex = 0;

	void OnEnter(std::shared_ptr<UIBasePopupParam<>> param) override
	{
		ExampleUIPopupModel::OnEnter(std::move(param));
		if (ExampleUIRewardPopupParam* record = Param())
			record->popupName = IsSingle() ? kSingleTemplate : kMultiTemplate;
	}

	bool IsSingle() const { return GetRewardListCount() < 2; }
	int GetRewardListCount() const { return Param() ? static_cast<int>(Param()->Rewards.size()) : 0; }
	/// The reward at `currentIndex`; null outside the list.
	ExampleRewardData* GetCurrentRewardData() const { return RewardAt(currentIndex); }
	bool IsNextRewardData() const { return RewardAt(currentIndex + 1) != nullptr; }
	int GetRemainRewardCount() const { return GetRewardListCount() - currentIndex - 1; }
	bool IsFirstReward() const { return currentIndex == 0; }
	/// The reward at `index`; null outside the list.
	ExampleRewardData* RewardAt(int index) const
	{
		return index >= 0 && index < GetRewardListCount() ? Param()->Rewards[static_cast<size_t>(index)].get()
		                                                  : nullptr;
	}
};

} // namespace Korvo::UI
