#pragma once

#include "Korvo/Template/Popups/ExampleUIPopupView.h"
#include "Korvo/Template/Rewards/ExampleUIRewardPopupModel.h"

namespace Korvo::UI
{

/// The base of the reward popup's two views (one reward, several); each template carries its
/// own.
class ExampleUIRewardPopupView : public ExampleUIPopupView<ExampleUIRewardPopupModel>
{
};

} // namespace Korvo::UI
