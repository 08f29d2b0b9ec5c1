#pragma once

#include "Korvo/Events/EventMessage.h"
#include "Korvo/Template/BattlePass/ExampleUIBattlePassRewardElement.h"
#include "Korvo/Template/Popups/ExampleUIPopupState.h"

namespace Korvo::UI
{

/// The popup state of a battle-pass popup: a new day or "OnBattlePassReflash" redraws it, and
/// a click on a tier past an unclaimed one scrolls the list to the first unclaimed tier of
/// that track.
template <typename TModel, typename TView>
class ExampleUIBaseBattlePassPopupState : public ExampleUIPopupState<TModel, TView>
{
public:
	static constexpr const char* OnNewDay = "OnNewDay";
	static constexpr const char* OnBattlePassReflash = "OnBattlePassReflash";

	void OnEvent(EventMessage& msg) override
	{
		ExampleUIPopupState<TModel, TView>::OnEvent(msg);
		TView* view = this->View();
		const auto* data = this->Model() ? this->Model()->Data() : nullptr;
		if (!view || !data)
			return;
		if (msg.Msg() == OnNewDay || msg.Msg() == OnBattlePassReflash)
			view->OnRefresh();
		else if (msg.Msg() == ExampleUIBattlePassRewardElement::OnBattlePassPrevRewardFree)
			view->JumpTo(data->rewardFreeTier);
		else if (msg.Msg() == ExampleUIBattlePassRewardElement::OnBattlePassPrevRewardPremium)
			view->JumpTo(data->rewardPrimiumTier);
	}
};

} // namespace Korvo::UI
