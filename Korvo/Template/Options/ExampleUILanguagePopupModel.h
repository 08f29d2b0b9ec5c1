#pragma once

#include "Korvo/Template/Options/ExampleUILanguagePopupParam.h"
#include "Korvo/Template/Popups/ExampleUIPopupModel.h"

namespace Korvo::UI
{

/// The model of the language chooser.
class ExampleUILanguagePopupModel : public ExampleUIPopupModel<ExampleUILanguagePopupParam>
{
};

} // namespace Korvo::UI
