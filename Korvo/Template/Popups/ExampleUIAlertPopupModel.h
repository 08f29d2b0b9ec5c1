#pragma once

#include "Korvo/Template/Popups/ExampleUIAlertPopupParam.h"
#include "Korvo/Template/Popups/ExampleUIPopupModel.h"

namespace Korvo::UI
{

/// The model of the general alert.
class ExampleUIAlertPopupModel : public ExampleUIPopupModel<ExampleUIAlertPopupParam>
{
};

} // namespace Korvo::UI
