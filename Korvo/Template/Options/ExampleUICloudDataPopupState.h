#pragma once

#include "Korvo/Template/Options/ExampleUICloudDataPopupModel.h"
#include "Korvo/Template/Options/ExampleUICloudDataPopupView.h"
#include "Korvo/Template/Popups/ExampleUIPopupState.h"

namespace Korvo::UI
{

/// The popup state of the cloud save and load confirmation. Opens with the record of the message, or with a fresh one
/// showing the defaults.
class ExampleUICloudDataPopupState
    : public ExampleUIPopupState<ExampleUICloudDataPopupModel, ExampleUICloudDataPopupView>
{
protected:
	void OnEnterModel() override { EnterModelOrNew<ExampleUICloudDataPopupParam>(); }
};

} // namespace Korvo::UI
