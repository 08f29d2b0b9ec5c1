#pragma once

#include "Korvo/Template/ExampleUIOptionPopupParam.h"
#include "Korvo/Template/ExampleUIPopupModel.h"

namespace Korvo::UI
{

/// The model of the options (music, effects, language).
class ExampleUIOptionPopupModel : public ExampleUIPopupModel<ExampleUIOptionPopupParam>
{
};

} // namespace Korvo::UI
