#pragma once

#include "Korvo/Template/ExampleUIPopupView.h"
#include "Korvo/Template/ExampleUITermsAgreePopupModel.h"

namespace Korvo::UI
{

/// The view of the terms agreement (locked until the player agrees), on its template
/// "Prefab/Template/TemplateUITermsAgreePopup".
class ExampleUITermsAgreePopupView : public ExampleUIPopupView<ExampleUITermsAgreePopupModel>
{
};

} // namespace Korvo::UI
