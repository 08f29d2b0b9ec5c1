#pragma once

#include "Korvo/Template/Popups/ExampleUIPopupModel.h"
#include "Korvo/Template/Popups/ExampleUITermsAgreePopupParam.h"

namespace Korvo::UI
{

/// The model of the terms agreement (locked until the player agrees).
class ExampleUITermsAgreePopupModel : public ExampleUIPopupModel<ExampleUITermsAgreePopupParam>
{
};

} // namespace Korvo::UI
