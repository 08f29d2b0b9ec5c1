#pragma once

#include "Korvo/Template/Popups/ExampleUINetworkCheckPopupParam.h"
#include "Korvo/Template/Popups/ExampleUIPopupModel.h"

namespace Korvo::UI
{

/// The model of the network check (locked until the device is online and the player confirms).
class ExampleUINetworkCheckPopupModel : public ExampleUIPopupModel<ExampleUINetworkCheckPopupParam>
{
};

} // namespace Korvo::UI
