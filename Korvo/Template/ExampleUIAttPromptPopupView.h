#pragma once

#include "Korvo/Template/ExampleUIAttPromptPopupModel.h"
#include "Korvo/Template/ExampleUIPopupView.h"

namespace Korvo::UI
{

/// The view of the tracking-permission prompt, on its template "Prefab/Template/TemplateUIAttPromptPopup".
class ExampleUIAttPromptPopupView : public ExampleUIPopupView<ExampleUIAttPromptPopupModel>
{
};

} // namespace Korvo::UI
