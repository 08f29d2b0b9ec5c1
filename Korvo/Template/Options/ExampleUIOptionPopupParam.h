#pragma once

#include "Korvo/Template/Popups/ExampleUIPopupParam.h"

namespace Korvo::UI
{

/// The record of the options (music, effects, language).
class ExampleUIOptionPopupParam : public ExampleUIPopupParam<ExampleUIOptionPopupParam>
{
public:
	static constexpr const char* kTemplateName = "TemplateUIOptionPopup";
	static constexpr bool kLockClose = false;
};

} // namespace Korvo::UI
