#pragma once

#include "Korvo/Template/ExampleUIAttPromptPopupParam.h"
#include "Korvo/Template/ExampleUIPopupModel.h"

namespace Korvo::UI
{

/// The model of the tracking-permission prompt.
class ExampleUIAttPromptPopupModel : public ExampleUIPopupModel<ExampleUIAttPromptPopupParam>
{
};

} // namespace Korvo::UI
