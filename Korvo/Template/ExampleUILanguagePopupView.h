#pragma once

#include "Korvo/Template/ExampleUILanguagePopupModel.h"
#include "Korvo/Template/ExampleUIPopupView.h"

namespace Korvo::UI
{

/// The view of the language chooser, on its template "Prefab/Template/TemplateUILanguagePopup".
class ExampleUILanguagePopupView : public ExampleUIPopupView<ExampleUILanguagePopupModel>
{
};

} // namespace Korvo::UI
