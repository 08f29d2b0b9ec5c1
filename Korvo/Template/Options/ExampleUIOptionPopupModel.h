#pragma once

#include "Korvo/Template/Options/ExampleUIOptionPopupParam.h"
#include "Korvo/Template/Popups/ExampleUIPopupModel.h"

namespace Korvo::UI
{

/// The model of the options (music, effects, language).
class ExampleUIOptionPopupModel : public ExampleUIPopupModel<ExampleUIOptionPopupParam>
{
};

} // namespace Korvo::UI
