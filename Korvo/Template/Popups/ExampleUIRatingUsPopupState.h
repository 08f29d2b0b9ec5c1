#pragma once

#include "Korvo/Template/Popups/ExampleUIPopupState.h"
#include "Korvo/Template/Popups/ExampleUIRatingUsPopupModel.h"
#include "Korvo/Template/Popups/ExampleUIRatingUsPopupView.h"

namespace Korvo::UI
{

/// The popup state of the rating request. Opens with the record of the message, or with a fresh one showing the
/// defaults.
class ExampleUIRatingUsPopupState : public ExampleUIPopupState<ExampleUIRatingUsPopupModel, ExampleUIRatingUsPopupView>
{
protected:
	void OnEnterModel() override
	{
		EnterModelOrNew<ExampleUIRatingUsPopupParam>();
		Model()->star = 0;
	}
};

} // namespace Korvo::UI
