#pragma once

#include "Korvo/Template/Options/ExampleUILanguagePopupModel.h"
#include "Korvo/Template/Options/ExampleUILanguagePopupView.h"
#include "Korvo/Template/Popups/ExampleUIPopupState.h"

namespace Korvo::UI
{

/// The popup state of the language chooser. Opens with the record of the message, or with a
/// fresh one showing the defaults. On "OnLanguage" with a language it shows the texts in that
/// language from then on, keeps the choice in the saved user data, and redraws the chooser.
class ExampleUILanguagePopupState : public ExampleUIPopupState<ExampleUILanguagePopupModel, ExampleUILanguagePopupView>
{
public:
	void OnEvent(EventMessage& msg) override;

protected:
	void OnEnterModel() override { EnterModelOrNew<ExampleUILanguagePopupParam>(); }
};

} // namespace Korvo::UI
