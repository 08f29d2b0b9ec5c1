#pragma once

#include "Korvo/Template/ExampleUINetworkCheckPopupModel.h"
#include "Korvo/Template/ExampleUIPopupView.h"

namespace Korvo::UI
{

/// The view of the network check (locked until the device is online and the player confirms), on its template
/// "Prefab/Template/TemplateUINetworkCheckPopup".
class ExampleUINetworkCheckPopupView : public ExampleUIPopupView<ExampleUINetworkCheckPopupModel>
{
};

} // namespace Korvo::UI
