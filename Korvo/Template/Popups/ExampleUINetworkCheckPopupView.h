#pragma once

#include "Korvo/Template/Popups/ExampleUINetworkCheckPopupModel.h"
#include "Korvo/Template/Popups/ExampleUIPopupView.h"

namespace Korvo::UI
{

/// The view of the network check, on its template "Prefab/Template/TemplateUINetworkCheckPopup":
/// it stays, locked, until the player confirms while the device can reach the internet.
class ExampleUINetworkCheckPopupView : public ExampleUIPopupView<ExampleUINetworkCheckPopupModel>
{
public:
	/// Online: unlocks, runs the confirm callback once and closes; offline: nothing.
	void OnConfirmClick();
};

} // namespace Korvo::UI
