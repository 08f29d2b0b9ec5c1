#pragma once

#include "Korvo/Template/Popups/ExampleUIAttPromptPopupParam.h"
#include "Korvo/Template/Popups/ExampleUIPopupModel.h"

namespace Korvo::UI
{

/// The model of the tracking-permission prompt.
class ExampleUIAttPromptPopupModel : public ExampleUIPopupModel<ExampleUIAttPromptPopupParam>
{
};

} // namespace Korvo::UI
