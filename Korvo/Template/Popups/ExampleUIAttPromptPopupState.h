#pragma once

#include "Korvo/Template/Popups/ExampleUIAttPromptPopupModel.h"
#include "Korvo/Template/Popups/ExampleUIAttPromptPopupView.h"
#include "Korvo/Template/Popups/ExampleUIPopupState.h"

namespace Korvo::UI
{

/// The popup state of the tracking-permission prompt. Opens with the record of the message, or with a fresh one showing
/// the defaults.
class ExampleUIAttPromptPopupState
    : public ExampleUIPopupState<ExampleUIAttPromptPopupModel, ExampleUIAttPromptPopupView>
{
protected:
	void OnEnterModel() override { EnterModelOrNew<ExampleUIAttPromptPopupParam>(); }
};

} // namespace Korvo::UI
