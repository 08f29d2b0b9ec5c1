#pragma once

#include "Korvo/Template/Popups/ExampleUIPopupParam.h"

namespace Korvo::UI
{

/// The record of the language chooser.
class ExampleUILanguagePopupParam : public ExampleUIPopupParam<ExampleUILanguagePopupParam>
{
public:
	static constexpr const char* kTemplateName = "TemplateUILanguagePopup";
	static constexpr bool kLockClose = false;
};

} // namespace Korvo::UI
