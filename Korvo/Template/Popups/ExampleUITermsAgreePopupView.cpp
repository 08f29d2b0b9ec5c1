/*
 * Opens the two legal pages from the view's address fields and, on agreement, unlocks the popup's
 * record before confirming.
 */
#include "Korvo/Template/Popups/ExampleUITermsAgreePopupView.h"

#include "engine/platform/WebPage.h"

namespace Korvo::UI
{

void ExampleUITermsAgreePopupView::OnTermsOfUseClick()
{
	Engine::WebPage::Open(termsOfUseUrl);
}

void ExampleUITermsAgreePopupView::OnPrivacyPolicyClick()
{
	Engine::WebPage::Open(privacyPolicyUrl);
}

void ExampleUITermsAgreePopupView::OnConfirmClick()
{
	// Unlocking comes first, so whatever the confirmation runs already finds the popup closable.
	if (UIBasePopupParam<>* record = Model() ? Model()->BaseParam().get() : nullptr)
		record->SetIsLockClose(false);
	RunConfirmOnce();
}

} // namespace Korvo::UI
