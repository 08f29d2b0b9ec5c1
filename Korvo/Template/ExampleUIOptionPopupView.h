#pragma once

#include "Korvo/Template/ExampleUIOptionPopupModel.h"
#include "Korvo/Template/ExampleUIPopupView.h"

namespace Korvo::UI
{

/// The view of the options (music, effects, language), on its template "Prefab/Template/TemplateUIOptionPopup".
class ExampleUIOptionPopupView : public ExampleUIPopupView<ExampleUIOptionPopupModel>
{
};

} // namespace Korvo::UI
