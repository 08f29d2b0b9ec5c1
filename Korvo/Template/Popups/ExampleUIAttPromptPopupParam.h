#pragma once

#include "Korvo/Template/Popups/ExampleUIPopupParam.h"

namespace Korvo::UI
{

/// The record of the tracking-permission prompt.
class ExampleUIAttPromptPopupParam : public ExampleUIPopupParam<ExampleUIAttPromptPopupParam>
{
public:
	static constexpr const char* kTemplateName = "TemplateUIAttPromptPopup";
	static constexpr bool kLockClose = false;
};

} // namespace Korvo::UI
