#pragma once

#include "Korvo/Template/Popups/ExampleUINetworkCheckPopupModel.h"
#include "Korvo/Template/Popups/ExampleUINetworkCheckPopupView.h"
#include "Korvo/Template/Popups/ExampleUIPopupState.h"

namespace Korvo::UI
{

/// The popup state of the network check (locked until the device is online and the player confirms). Opens with the
/// record of the message, or with a fresh one showing the defaults.
class ExampleUINetworkCheckPopupState
    : public ExampleUIPopupState<ExampleUINetworkCheckPopupModel, ExampleUINetworkCheckPopupView>
{
protected:
	void OnEnterModel() override { EnterModelOrNew<ExampleUINetworkCheckPopupParam>(); }
};

} // namespace Korvo::UI
