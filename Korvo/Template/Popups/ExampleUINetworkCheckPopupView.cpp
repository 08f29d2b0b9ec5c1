/*
 * Gates the confirm button on reachability, then unlocks, reports and closes in that order; a
 * click made offline can be repeated.
 */
#include "Korvo/Template/Popups/ExampleUINetworkCheckPopupView.h"

#include "engine/platform/Reachability.h"

namespace Korvo::UI
{

void ExampleUINetworkCheckPopupView::OnConfirmClick()
{
	UIBasePopupParam<>* record = Model() ? Model()->BaseParam().get() : nullptr;
	if (!record || !Engine::Reachability::IsInternetReachable())
		return;
	record->SetIsLockClose(false);
	RunConfirmOnce();
	OnCloseClick();
}

} // namespace Korvo::UI
