#pragma once

#include "Korvo/Template/Popups/ExampleUIPopupState.h"
#include "Korvo/Template/Popups/ExampleUITermsAgreePopupModel.h"
#include "Korvo/Template/Popups/ExampleUITermsAgreePopupView.h"

namespace Korvo::UI
{

/// The popup state of the terms agreement (locked until the player agrees). Opens with the record of the message, or
/// with a fresh one showing the defaults.
class ExampleUITermsAgreePopupState
    : public ExampleUIPopupState<ExampleUITermsAgreePopupModel, ExampleUITermsAgreePopupView>
{
protected:
	void OnEnterModel() override { EnterModelOrNew<ExampleUITermsAgreePopupParam>(); }
};

} // namespace Korvo::UI
