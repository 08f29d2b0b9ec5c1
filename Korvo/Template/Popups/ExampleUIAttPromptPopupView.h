#pragma once

#include "Korvo/Template/Popups/ExampleUIAttPromptPopupModel.h"
#include "Korvo/Template/Popups/ExampleUIPopupView.h"

namespace Korvo::UI
{

/// The view of the tracking-permission prompt, on its template "Prefab/Template/TemplateUIAttPromptPopup".
/// Its one button closes the prompt and then tells the caller (the confirm callback) that the
/// player has seen it.
class ExampleUIAttPromptPopupView : public ExampleUIPopupView<ExampleUIAttPromptPopupModel>
{
public:
	/// Unlocks and closes the prompt, then runs the confirm callback once. Both callbacks are
	/// taken before the close, which hands the record back to its pool.
	void OnCloseClick() override;
};

} // namespace Korvo::UI
