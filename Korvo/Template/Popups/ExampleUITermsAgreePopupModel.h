#pragma once

#include "Korvo/Template/ExampleUIPopupModel.h"
#include "Korvo/Template/ExampleUITermsAgreePopupParam.h"

namespace Korvo::UI
{

/// The model of the terms agreement (locked until the player agrees).
class ExampleUITermsAgreePopupModel : public ExampleUIPopupModel<ExampleUITermsAgreePopupParam>
{
};

} // namespace Korvo::UI
