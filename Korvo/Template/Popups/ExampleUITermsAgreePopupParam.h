#pragma once

#include "Korvo/Template/Popups/ExampleUIPopupParam.h"

namespace Korvo::UI
{

/// The record of the terms agreement (locked until the player agrees).
class ExampleUITermsAgreePopupParam : public ExampleUIPopupParam<ExampleUITermsAgreePopupParam>
{
public:
	static constexpr const char* kTemplateName = "TemplateUITermsAgreePopup";
	static constexpr bool kLockClose = true;
};

} // namespace Korvo::UI
