#pragma once

#include "Korvo/Template/ExampleUIPopupView.h"
#include "Korvo/Template/ExampleUIRewardPopupModel.h"

namespace Korvo::UI
{

/// The base of the reward popup's two views (one reward, several); each template carries its
/// own.
class ExampleUIRewardPopupView : public ExampleUIPopupView<ExampleUIRewardPopupModel>
{
};

} // namespace Korvo::UI
