#pragma once

#include "Korvo/Template/Popups/ExampleUIAlertPopupModel.h"
#include "Korvo/Template/Popups/ExampleUIAlertPopupView.h"
#include "Korvo/Template/Popups/ExampleUIPopupState.h"

namespace Korvo::UI
{

/// The popup state of the general alert. Opens only with its record; without one the popup has no record to show.
class ExampleUIAlertPopupState : public ExampleUIPopupState<ExampleUIAlertPopupModel, ExampleUIAlertPopupView>
{
protected:
	void OnEnterModel() override { EnterModelWith<ExampleUIAlertPopupParam>(); }
};

} // namespace Korvo::UI
