#pragma once

#include "Korvo/Template/ExampleUIAlertPopupParam.h"
#include "Korvo/Template/ExampleUIPopupModel.h"

namespace Korvo::UI
{

/// The model of the general alert.
class ExampleUIAlertPopupModel : public ExampleUIPopupModel<ExampleUIAlertPopupParam>
{
};

} // namespace Korvo::UI
