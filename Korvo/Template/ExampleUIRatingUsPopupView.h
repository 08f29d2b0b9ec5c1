#pragma once

#include "Korvo/Template/ExampleUIPopupView.h"
#include "Korvo/Template/ExampleUIRatingUsPopupModel.h"

namespace Korvo::UI
{

/// The view of the rating request, on its template "Prefab/Template/TemplateUIRatingUsPopup".
class ExampleUIRatingUsPopupView : public ExampleUIPopupView<ExampleUIRatingUsPopupModel>
{
};

} // namespace Korvo::UI
