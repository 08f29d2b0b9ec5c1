#pragma once

#include "Korvo/Template/ExampleUILanguagePopupParam.h"
#include "Korvo/Template/ExampleUIPopupModel.h"

namespace Korvo::UI
{

/// The model of the language chooser.
class ExampleUILanguagePopupModel : public ExampleUIPopupModel<ExampleUILanguagePopupParam>
{
};

} // namespace Korvo::UI
