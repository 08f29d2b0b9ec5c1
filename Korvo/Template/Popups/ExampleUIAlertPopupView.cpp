/*
 * Fills the alert's texts and buttons from its record, skipping widgets the template lacks, and
 * runs the cancel callback ahead of the close.
 */
#include "Korvo/Template/Popups/ExampleUIAlertPopupView.h"

namespace Korvo::UI
{

namespace
{
void Show(const Engine::Ref<Engine::Text>& label, const std::string& text)
{
	if (label)
		label->SetText(text);
}

void ShowIf(const Engine::Ref<Engine::GameObject>& button, ExamplePopupButtonFlags flags, ExamplePopupButtonFlags bit)
{
	if (button)
		button->SetActive(HasFlag(flags, bit));
}
} // namespace

void ExampleUIAlertPopupView::OnRefresh()
{
	const ExampleUIAlertPopupParam* record = Param();
	if (!record)
		return;
	Show(textTitle, record->Title);
	Show(textDescription, record->Description);
	Show(textConfirm, record->ConfirmText);
	Show(textCancel, record->CancelText);
	// The default ConfirmOrClose is 6, that is 4 + 2, so confirm and close show while cancel (8)
	// is hidden.
	ShowIf(goConfirmButton, record->ButtonType, ExamplePopupButtonFlags::Confirm);
	ShowIf(goCancelButton, record->ButtonType, ExamplePopupButtonFlags::Cancel);
	ShowIf(goCloseButton, record->ButtonType, ExamplePopupButtonFlags::Close);
}

void ExampleUIAlertPopupView::OnCancelClick()
{
	UIBasePopupParam<>* record = Model() ? Model()->BaseParam().get() : nullptr;
	if (record && record->OnCancelCallback())
	{
		// Copied and cleared before the call, so a second click finds no callback and only closes.
		const PopupCallback callback = record->OnCancelCallback();
		record->OnCancelCallback().Clear();
		callback.Invoke();
	}
	OnCloseClick();
}

} // namespace Korvo::UI
