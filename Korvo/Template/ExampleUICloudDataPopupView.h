#pragma once

#include "Korvo/Template/ExampleUICloudDataPopupModel.h"
#include "Korvo/Template/ExampleUIPopupView.h"

namespace Korvo::UI
{

/// The view of the cloud save and load confirmation, on its template "Prefab/Template/TamplateUICloudDataPopup".
class ExampleUICloudDataPopupView : public ExampleUIPopupView<ExampleUICloudDataPopupModel>
{
};

} // namespace Korvo::UI
