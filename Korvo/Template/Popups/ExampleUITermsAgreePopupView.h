#pragma once

#include <string>

#include "Korvo/Template/Popups/ExampleUIPopupView.h"
#include "Korvo/Template/Popups/ExampleUITermsAgreePopupModel.h"

namespace Korvo::UI
{

/// The view of the terms agreement, on its template "Prefab/Template/TemplateUITermsAgreePopup":
/// two buttons that open the terms of use and the privacy policy in the browser, and an agree
/// button that unlocks the popup and tells the caller; the popup stays until it is closed.
class ExampleUITermsAgreePopupView : public ExampleUIPopupView<ExampleUITermsAgreePopupModel>
{
public:
	/// The pages, set on the template; only http and https addresses are opened.
	std::string termsOfUseUrl = "https://korvo.example/terms";
	std::string privacyPolicyUrl = "https://korvo.example/privacy";

	void OnTermsOfUseClick();
	void OnPrivacyPolicyClick();
	void OnConfirmClick();
};

} // namespace Korvo::UI
