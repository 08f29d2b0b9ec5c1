#pragma once

#include "Korvo/Template/ExampleUIAlertPopupModel.h"
#include "Korvo/Template/ExampleUIAlertPopupView.h"
#include "Korvo/Template/ExampleUIPopupState.h"

namespace Korvo::UI
{

/// The popup state of the general alert. Opens only with its record; without one the popup has no record to show.
class ExampleUIAlertPopupState : public ExampleUIPopupState<ExampleUIAlertPopupModel, ExampleUIAlertPopupView>
{
protected:
	void OnEnterModel() override { EnterModelWith<ExampleUIAlertPopupParam>(); }
};

} // namespace Korvo::UI
