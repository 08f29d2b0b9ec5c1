/*
 * Turns a click on a reward into a claim message or a toast, without changing the battle pass
 * itself. Both tracks share Claim and differ in the counter and message names they pass.
 */
#include "Korvo/Template/BattlePass/ExampleUIBattlePassRewardElement.h"

#include "Korvo/Template/Popups/ExampleUIHooks.h"
#include "Korvo/UI/UIStateManager.h"

namespace Korvo::UI
{

void ExampleUIBattlePassRewardElement::OnFreeRewardClick()
{
	if (battlePassData)
		Claim(freeRewardData, battlePassData->rewardFreeTier, OnBattlePassRewardFree, OnBattlePassPrevRewardFree);
}

void ExampleUIBattlePassRewardElement::OnPrimiumRewardClick()
{
	if (battlePassData)
		Claim(premiumRewardData, battlePassData->rewardPrimiumTier, OnBattlePassRewardPremium,
		      OnBattlePassPrevRewardPremium);
}

// Reads battlePassData without a check, so callers test it first. For cell 5 of a pass at tier 6,
// a claimed tier of 5 gives the claimed toast, 4 sends the claim, and 3 sends the previous message
// with its toast.
void ExampleUIBattlePassRewardElement::Claim(const std::shared_ptr<ExampleRewardStorageData>& reward, int claimedTiers,
                                             const char* claimMsg, const char* previousMsg)
{
	if (claimedTiers >= num)
		ExampleUIHooks::ToastLocalized(ToastClaimed);
	// A tier not reached yet says so on either track.
	else if (battlePassData->Tier() < num)
		ExampleUIHooks::ToastLocalized(ToastLocked);
	else if (claimedTiers >= num - 1)
		UIStateManager::Send(claimMsg, reward, num);
	else
	{
		UIStateManager::Send(previousMsg);
		ExampleUIHooks::ToastLocalized(ToastPrevious);
	}
}

} // namespace Korvo::UI
