#pragma once

#include "Korvo/Template/Popups/ExampleUIPopupState.h"
#include "Korvo/Template/Rewards/ExampleUIRewardPopupModel.h"
#include "Korvo/Template/Rewards/ExampleUIRewardPopupView.h"

namespace Korvo::UI
{

/// The popup state of the reward popup; it opens only with its record (the rewards to show).
class ExampleUIRewardPopupState : public ExampleUIPopupState<ExampleUIRewardPopupModel, ExampleUIRewardPopupView>
{
protected:
	void OnEnterModel() override { EnterModelWith<ExampleUIRewardPopupParam>(); }
};

} // namespace Korvo::UI
