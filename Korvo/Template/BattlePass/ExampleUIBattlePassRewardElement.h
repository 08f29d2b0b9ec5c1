#pragma once

#include "Korvo/Template/BattlePass/ExampleUIBaseBattlePassRewardElement.h"

namespace Korvo::UI
{

/// The template battle-pass cell. A click on a reward claims it when its tier is reached and
/// every earlier tier of that track is claimed ("OnBattlePassRewardFree" or
/// "OnBattlePassRewardPremium" with the reward and the tier); otherwise a toast says why not:
/// claimed already, not reached yet, or earlier tiers first (and the list shows the first
/// unclaimed tier).
class ExampleUIBattlePassRewardElement : public ExampleUIBaseBattlePassRewardElement
{
public:
	static constexpr const char* OnBattlePassRewardFree = "OnBattlePassRewardFree";
	static constexpr const char* OnBattlePassRewardPremium = "OnBattlePassRewardPremium";
	static constexpr const char* OnBattlePassPrevRewardFree = "OnBattlePassPrevRewardFree";
	static constexpr const char* OnBattlePassPrevRewardPremium = "OnBattlePassPrevRewardPremium";
	static constexpr const char* ToastClaimed = "KorvoLocalization_Toast_1";
	static constexpr const char* ToastPrevious = "KorvoLocalization_Toast_2";
	static constexpr const char* ToastLocked = "KorvoLocalization_Toast_3";

	void OnFreeRewardClick() override;
	void OnPrimiumRewardClick() override;

private:
	void Claim(const std::shared_ptr<ExampleRewardStorageData>& reward, int claimedTiers, const char* claimMsg,
	           const char* previousMsg);
};

} // namespace Korvo::UI
