#pragma once

#include "Korvo/Template/ExampleUILanguagePopupModel.h"
#include "Korvo/Template/ExampleUILanguagePopupView.h"
#include "Korvo/Template/ExampleUIPopupState.h"

namespace Korvo::UI
{

/// The popup state of the language chooser. Opens with the record of the message, or with a fresh one showing the
/// defaults.
class ExampleUILanguagePopupState : public ExampleUIPopupState<ExampleUILanguagePopupModel, ExampleUILanguagePopupView>
{
protected:
	void OnEnterModel() override { EnterModelOrNew<ExampleUILanguagePopupParam>(); }
};

} // namespace Korvo::UI
