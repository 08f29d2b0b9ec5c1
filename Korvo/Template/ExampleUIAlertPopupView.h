#pragma once

#include "Korvo/Template/ExampleUIAlertPopupModel.h"
#include "Korvo/Template/ExampleUIPopupView.h"

namespace Korvo::UI
{

/// The view of the general alert, on its template "Prefab/Template/TemplateUIAlertPopup".
class ExampleUIAlertPopupView : public ExampleUIPopupView<ExampleUIAlertPopupModel>
{
};

} // namespace Korvo::UI
