// Korvo/Template/Options: the option-family popups: options, language, cloud data.
#pragma once

#include "Korvo/Template/Options/ExampleUIOptionPopupModel.h"
#include "Korvo/Template/Options/ExampleUIOptionPopupView.h"
#include "Korvo/Template/Popups/ExampleUIPopupState.h"

namespace Korvo::UI
{

/// The popup state of the options (music, effects, language). Opens with the record of the message, or with a fresh one
/// showing the defaults.
class ExampleUIOptionPopupState : public ExampleUIPopupState<ExampleUIOptionPopupModel, ExampleUIOptionPopupView>
{
protected:
	void OnEnterModel() override { EnterModelOrNew<ExampleUIOptionPopupParam>(); }
};

} // namespace Korvo::UI
