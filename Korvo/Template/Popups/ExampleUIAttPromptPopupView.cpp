/*
 * Turns the prompt's one button into a close followed by the caller's confirm callback, both run
 * from local copies with the record's own slots already emptied.
 */
#include "Korvo/Template/Popups/ExampleUIAttPromptPopupView.h"

namespace Korvo::UI
{

void ExampleUIAttPromptPopupView::OnCloseClick()
{
	UIBasePopupParam<>* record = Model() ? Model()->BaseParam().get() : nullptr;
	if (!record)
		return;
	record->SetIsLockClose(false);
	const PopupCallback close = record->OnCloseCallback();
	const PopupCallback confirm = record->OnConfirmCallback();
	record->OnCloseCallback().Clear();
	record->OnConfirmCallback().Clear();
	close.Invoke();
	if (confirm)
		confirm.Invoke();
}

} // namespace Korvo::UI
