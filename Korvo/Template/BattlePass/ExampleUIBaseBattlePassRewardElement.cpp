/*
 * Fills one battle-pass cell: OnEnter turns the list's zero-based index into a tier and copies
 * that tier's two rewards into storage the cell keeps, then OnRefresh paints them. Whether a
 * reward is claimed is worked out on each refresh by comparing the cell's tier with its track's
 * claimed tier, so a claim shows up without a new OnEnter.
 */
#include "Korvo/Template/BattlePass/ExampleUIBaseBattlePassRewardElement.h"

#include <string>

namespace Korvo::UI
{
namespace
{
void ShowReward(ExampleUIRewardElement* element, ExampleRewardStorageData& reward, Engine::GameObject* done,
                bool claimed, std::function<void()> onClick)
{
	// Set before the element is entered, because the element is handed this same object.
	reward.isRewarded = claimed;
	if (done)
		done->SetActive(claimed);
	if (!element)
		return;
	element->OnEnter(&reward);
	element->SetClickCallback(std::move(onClick));
}
} // namespace

void ExampleUIBaseBattlePassRewardElement::OnEnter(std::shared_ptr<UserData::ExampleUserBattlePassData> data, int index)
{
	battlePassData = std::move(data);
	if (!freeRewardData)
		freeRewardData = std::make_shared<ExampleRewardStorageData>();
	if (!premiumRewardData)
		premiumRewardData = std::make_shared<ExampleRewardStorageData>();
	num = index + 1;
	if (battlePassData)
	{
		// The kinds follow the reward rows of the keys.
		const UserData::UserBattlePassRewardInfo info = battlePassData->GetBattlePassRewardInfo(num);
		*freeRewardData = ExampleRewardStorageData(info.freeRewardKey, info.freeAmount);
		*premiumRewardData = ExampleRewardStorageData(info.premiumRewardKey, info.premiumAmount);
	}
	OnRefresh();
}

void ExampleUIBaseBattlePassRewardElement::OnRefresh()
{
	if (Engine::Text* label = textNum.Get())
		label->text = std::to_string(num);
	if (!battlePassData || !freeRewardData || !premiumRewardData)
		return;
	// Captured instead of a bare this, so a click that arrives after the cell is destroyed does
	// nothing.
	Engine::Ref<ExampleUIBaseBattlePassRewardElement> self = this;
	// With rewardFreeTier at 3, cells 1 to 3 show as claimed and cell 4 does not.
	ShowReward(freeRewardElement.Get(), *freeRewardData, goFreeDone.Get(), battlePassData->rewardFreeTier >= num,
	           [self]
	           {
		           if (auto* cell = self.Get())
			           cell->OnFreeRewardClick();
	           });
	ShowReward(premiumRewardElement.Get(), *premiumRewardData, goPremiumDone.Get(),
	           battlePassData->rewardPrimiumTier >= num,
	           [self]
	           {
		           if (auto* cell = self.Get())
			           cell->OnPrimiumRewardClick();
	           });
}

} // namespace Korvo::UI
